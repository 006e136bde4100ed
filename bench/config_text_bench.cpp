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
#include "full_text.h"
#include "model/com_device_config.h"

namespace {

using zorvel::model::ModelNumber;
using zorvel::model::T_ComDevice_Config;
namespace files = zorvel::files;
namespace model = zorvel::model;

// The argument is the model number, since every benchmark is registered over DenseRange(kFirst,
// kLast) and so runs once for each model.
ModelNumber ModelArg(const benchmark::State& state) {
    return static_cast<ModelNumber>(state.range(0));
}

// One model's full text with the model current and a configuration to read it into.
struct ModelText {
    // Members initialise in declaration order, so current makes the model current before config is
    // built for it, while text is produced before that under FullText's own scoped model.
    explicit ModelText(ModelNumber model)
        : m(model), text(FullText(model)), current(model), config(model) {}

    // Loading: rebuild the defaults, then read the text.
    void Load() {
        config.Rebuild(m);
        model::T_ComDevice scratch;
        // A fresh pipe and scratch instance each call, so every Load reads the whole text from its
        // start into a configuration just reset to the defaults.
        files::TLexPipe pipe;
        pipe.SetSource(text);
        files::ReadConfigText(scratch, pipe, config, model::kCurrentOrNoModel);
    }

    std::vector<std::string> Save() const {
        std::vector<std::string> lines;
        // Each call fills a new vector, so the writing benchmarks include growing and freeing the
        // lines as well as formatting them.
        files::WriteConfigText(config, lines, m);
        return lines;
    }

    ModelNumber m;
    std::string text;
    model::ScopedCurrentModel current;
    T_ComDevice_Config config;
};

void SetBytes(benchmark::State& state, const std::string& text) {
    // Throughput is iterations times text size: 1,000 iterations over a 50,000-byte text report
    // 50,000,000 bytes, which makes each benchmark comparable with BM_SplitLines for the same
    // model.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_SplitLines(benchmark::State& state) {
    const std::string text = FullText(ModelArg(state));
    files::ConfigTextBuffer buffer;
    for (auto _ : state) {
        buffer.SetText(text);
        // Taking the lines' data keeps the split from being optimised away; the same buffer is
        // reused, so each iteration replaces the previous text.
        benchmark::DoNotOptimize(buffer.Lines().data());
    }
    SetBytes(state, text);
}

void BM_Read(benchmark::State& state) {
    ModelText subject(ModelArg(state));
    for (auto _ : state) {
        subject.Load();
        benchmark::DoNotOptimize(&subject.config);
    }
    SetBytes(state, subject.text);
}

void BM_Write(benchmark::State& state) {
    ModelText subject(ModelArg(state));
    // One load before the loop, so only writing is timed and every iteration writes the same
    // configuration.
    subject.Load();
    for (auto _ : state)
        benchmark::DoNotOptimize(subject.Save().data());
    SetBytes(state, subject.text);
}

// Opening and saving.
void BM_ReadWrite(benchmark::State& state) {
    ModelText subject(ModelArg(state));
    for (auto _ : state) {
        subject.Load();
        benchmark::DoNotOptimize(subject.Save().data());
    }
    SetBytes(state, subject.text);
}

void BM_DetectModelFromText(benchmark::State& state) {
    const std::string text = FullText(ModelArg(state));
    // Detection runs with the default model current rather than the text's own model.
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

// DenseRange registers every model number from the first to the last, both included.
constexpr int kFirst = model::kFirstModel;
constexpr int kLast = model::kLastModel;

BENCHMARK(BM_SplitLines)->DenseRange(kFirst, kLast);
BENCHMARK(BM_Read)->DenseRange(kFirst, kLast);
BENCHMARK(BM_Write)->DenseRange(kFirst, kLast);
BENCHMARK(BM_ReadWrite)->DenseRange(kFirst, kLast);
BENCHMARK(BM_DetectModelFromText)->DenseRange(kFirst, kLast);
BENCHMARK(BM_Rebuild)->DenseRange(kFirst, kLast);

}  // namespace
