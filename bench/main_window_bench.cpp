// The convert command on a full input box, beside the bare cost of putting
// its result into the result box.
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/track_list_generator.h"
#include "core/byte_limits.h"
#include "core/sjis.h"
#include "forms/control_text.h"
#include "ui/LimitedMemo.h"
#include "ui/Main.h"
#include "ui/QtText.h"

namespace {

std::size_t SjisBytes(const QString& text) {
    return velkaro::EncodeControlText(velkaro::Utf16View(text)).size();
}

// The longest head of `text` with at most `maxBytes` bytes that ends on a
// character boundary and not between the CR and the LF of a line break.
velkaro::SjisString CutToBytes(const velkaro::SjisString& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t width = 1;
        const auto byte = static_cast<unsigned char>(text[end]);
        if (end + 1 < text.size() && (velkaro::IsLeadValue(byte) || (byte == '\r' && text[end + 1] == '\n'))) {
            width = 2;
        }
        if (end + width > maxBytes) {
            break;
        }
        end += width;
    }
    return text.substr(0, end);
}

// A full input box: a mixed list of at most `bytes` bytes, cut at a line break.
QString MixedList(std::size_t bytes) {
    velkaro::SjisString list = velkaro::bench::GenerateTrackList(bytes + 2000);
    list = CutToBytes(list, bytes);
    list.resize(list.rfind("\r\n") + 2);
    return velkaro::ToQString(velkaro::DecodeControlText(list, u"\n"));
}

// A list in plain ASCII, which folding leaves as it is.
QString AsciiList(std::size_t bytes) {
    QString list;
    for (int track = 1;; ++track) {
        const QString line = QStringLiteral("%1. Song number %1 / Some Artist\n").arg(track);
        if (SjisBytes(list) + SjisBytes(line) > bytes) {
            return list;
        }
        list += line;
    }
}

void ConvertButtonClick(benchmark::State& state, const QString& input) {
    velkaro::TMainForm form;
    // A full box holds more tracks than a disc: the notice that says so
    // would wait for a click.
    form.SetShowNotice([](const QString&) {});
    form.show();
    for (auto _ : state) {
        state.PauseTiming();
        form.BeforeMemo->SetTextUnlimited(input, SjisBytes(input));
        form.AfterMemo->SetTextUnlimited(QString(), 0);
        state.ResumeTiming();
        form.ConvertButtonClick();
    }
    state.counters["input_bytes"] = static_cast<double>(SjisBytes(input));
    state.counters["result_bytes"] = static_cast<double>(SjisBytes(form.AfterMemo->toPlainText()));
}

void SetResultOnly(benchmark::State& state, const QString& input) {
    velkaro::TMainForm form;
    form.SetShowNotice([](const QString&) {});
    form.show();
    form.BeforeMemo->SetTextUnlimited(input, SjisBytes(input));
    form.ConvertButtonClick();
    const QString result = form.AfterMemo->toPlainText();
    const std::size_t resultBytes = SjisBytes(result);
    for (auto _ : state) {
        state.PauseTiming();
        form.AfterMemo->SetTextUnlimited(QString(), 0);
        state.ResumeTiming();
        form.AfterMemo->SetTextUnlimited(result, resultBytes);
    }
}

std::size_t Bytes(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void BM_ConvertButtonClick_Mixed(benchmark::State& state) {
    ConvertButtonClick(state, MixedList(Bytes(state)));
}
void BM_SetResultOnly_Mixed(benchmark::State& state) {
    SetResultOnly(state, MixedList(Bytes(state)));
}
void BM_ConvertButtonClick_Ascii(benchmark::State& state) {
    ConvertButtonClick(state, AsciiList(Bytes(state)));
}
void BM_SetResultOnly_Ascii(benchmark::State& state) {
    SetResultOnly(state, AsciiList(Bytes(state)));
}

constexpr auto kFullBox = static_cast<std::int64_t>(velkaro::kListByteLimit);
BENCHMARK(BM_ConvertButtonClick_Mixed)->Arg(kFullBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetResultOnly_Mixed)->Arg(kFullBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertButtonClick_Ascii)->Arg(kFullBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetResultOnly_Ascii)->Arg(kFullBox)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
