// Reading and writing full configuration texts, model detection and rebuilding the defaults, each
// next to the baseline of the same run: splitting the same bytes into lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "files/config_reader.h"
#include "files/config_text_buffer.h"
#include "files/config_writer.h"
#include "files/model_detection.h"
#include "files/text_routines.h"
#include "model/com_device_config.h"

namespace {

using zorvel::model::ModelNumber;
using zorvel::model::T_ComDevice_Config;
namespace files = zorvel::files;
namespace model = zorvel::model;

ModelNumber ModelArg(const benchmark::State& state) {
    return static_cast<ModelNumber>(state.range(0));
}

// The text saving writes for the model's defaults: every instance of every key.
std::string FullText(ModelNumber m) {
    model::ScopedCurrentModel current(m);
    std::vector<std::string> lines;
    files::WriteConfigText(T_ComDevice_Config(m), lines, m);
    return files::JoinLines(lines);
}

void ReadInto(T_ComDevice_Config& config, const std::string& text) {
    model::T_ComDevice scratch;
    files::TLexPipe pipe;
    pipe.SetSource(text);
    files::ReadConfigText(scratch, pipe, config, model::kCurrentOrNoModel);
}

void SetBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_SplitLines(benchmark::State& state) {
    const std::string text = FullText(ModelArg(state));
    files::ConfigTextBuffer buffer;
    for (auto _ : state) {
        buffer.SetText(text);
        benchmark::DoNotOptimize(buffer.Lines().data());
    }
    SetBytes(state, text);
}

void BM_Read(benchmark::State& state) {
    const ModelNumber m = ModelArg(state);
    const std::string text = FullText(m);
    model::ScopedCurrentModel current(m);
    T_ComDevice_Config config(m);
    for (auto _ : state) {
        config.Rebuild(m);
        ReadInto(config, text);
        benchmark::DoNotOptimize(&config);
    }
    SetBytes(state, text);
}

void BM_Write(benchmark::State& state) {
    const ModelNumber m = ModelArg(state);
    const std::string text = FullText(m);
    model::ScopedCurrentModel current(m);
    T_ComDevice_Config config(m);
    ReadInto(config, text);
    for (auto _ : state) {
        std::vector<std::string> lines;
        files::WriteConfigText(config, lines, m);
        benchmark::DoNotOptimize(lines.data());
    }
    SetBytes(state, text);
}

// Opening and saving: rebuild, read, write.
void BM_ReadWrite(benchmark::State& state) {
    const ModelNumber m = ModelArg(state);
    const std::string text = FullText(m);
    model::ScopedCurrentModel current(m);
    T_ComDevice_Config config(m);
    for (auto _ : state) {
        config.Rebuild(m);
        ReadInto(config, text);
        std::vector<std::string> lines;
        files::WriteConfigText(config, lines, m);
        benchmark::DoNotOptimize(lines.data());
    }
    SetBytes(state, text);
}

void BM_DetectModelFromText(benchmark::State& state) {
    const std::string text = FullText(ModelArg(state));
    model::ScopedCurrentModel current(model::kDefaultModel);
    for (auto _ : state)
        benchmark::DoNotOptimize(files::DetectModelFromText(text));
    SetBytes(state, text);
}

void BM_Rebuild(benchmark::State& state) {
    const ModelNumber m = ModelArg(state);
    model::ScopedCurrentModel current(m);
    T_ComDevice_Config config(m);
    for (auto _ : state) {
        config.Rebuild(m);
        benchmark::DoNotOptimize(&config);
    }
}

constexpr int kFirst = model::kFirstModel;
constexpr int kLast = model::kLastModel;

BENCHMARK(BM_SplitLines)->DenseRange(kFirst, kLast);
BENCHMARK(BM_Read)->DenseRange(kFirst, kLast);
BENCHMARK(BM_Write)->DenseRange(kFirst, kLast);
BENCHMARK(BM_ReadWrite)->DenseRange(kFirst, kLast);
BENCHMARK(BM_DetectModelFromText)->DenseRange(kFirst, kLast);
BENCHMARK(BM_Rebuild)->DenseRange(kFirst, kLast);

}  // namespace
