#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace velkaro::bench {

// glibc iconv decoding `input` from CP932 to UTF-8 in memory, once per
// iteration: the yardstick the converter's speed is held against.
void DecodeWithIconv(benchmark::State& state, const std::string& input);

}  // namespace velkaro::bench
