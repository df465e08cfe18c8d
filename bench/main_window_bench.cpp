// The convert command on a full input box, beside the bare cost of putting
// its result into the result box.
#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/track_list_generator.h"
#include "core/byte_limits.h"
#include "ui/LimitedMemo.h"
#include "ui/Main.h"
#include "ui/SjisText.h"

namespace {

// A full input box: a mixed list of at most `bytes` bytes, cut at a line break.
QString MixedList(std::size_t bytes) {
    velkaro::SjisString list = velkaro::bench::GenerateTrackList(bytes + 2000);
    list = velkaro::CutToBytes(list, bytes);
    list.resize(list.rfind("\r\n") + 2);
    return velkaro::FromSjis(list);
}

// A list in plain ASCII, which folding leaves as it is.
QString AsciiList(std::size_t bytes) {
    QString list;
    for (int track = 1;; ++track) {
        const QString line = QStringLiteral("%1. Song number %1 / Some Artist\n").arg(track);
        if (velkaro::SjisByteCount(list) + velkaro::SjisByteCount(line) > bytes) {
            return list;
        }
        list += line;
    }
}

void ConvertButtonClick(benchmark::State& state, const QString& input) {
    velkaro::TMainForm form;
    form.show();
    for (auto _ : state) {
        state.PauseTiming();
        form.BeforeMemo->SetTextUnlimited(input);
        form.AfterMemo->SetTextUnlimited(QString());
        state.ResumeTiming();
        form.ConvertButtonClick();
    }
    state.counters["input_bytes"] = static_cast<double>(velkaro::SjisByteCount(input));
    state.counters["result_bytes"] = static_cast<double>(velkaro::SjisByteCount(form.AfterMemo->toPlainText()));
}

void SetResultOnly(benchmark::State& state, const QString& input) {
    velkaro::TMainForm form;
    form.show();
    form.BeforeMemo->SetTextUnlimited(input);
    form.ConvertButtonClick();
    const QString result = form.AfterMemo->toPlainText();
    for (auto _ : state) {
        state.PauseTiming();
        form.AfterMemo->SetTextUnlimited(QString());
        state.ResumeTiming();
        form.AfterMemo->SetTextUnlimited(result);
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
