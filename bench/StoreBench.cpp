// The SQLite store's cost per call: every write is a synced transaction, reads are one
// prepared lookup. Runs in a temp directory removed afterwards.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/Log.h"
#include "platform/SqliteKeyValueStore.h"

namespace {

// Owns the directory and the store inside it. A benchmark declares one as its first local, so each
// run starts on an empty database and cleans up when the function returns.
class StoreInTempDir {
public:
    StoreInTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "longpo-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so the path is taken from the pattern only after
        // the call.
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = std::make_unique<lp::SqliteKeyValueStore>(dir_ / "longpo.db");
    }
    ~StoreInTempDir() {
        // Closed by hand because members are destroyed after this body, when the directory would
        // already be gone.
        store_.reset();
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    lp::SqliteKeyValueStore& store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<lp::SqliteKeyValueStore> store_;
};

// The save data holds a few hundred keys; the benchmarks spread over as many.
constexpr int kKeys = 256;
// Wraps after 256 keys: 257 gives the same key as 1, so a long write benchmark mostly replaces
// existing rows.
std::string Key(int i) {
    return "PassLevel_" + std::to_string(i % kKeys);
}

void BM_StoreSetInt(benchmark::State& state) {
    StoreInTempDir s;
    int i = 0;
    for (auto _ : state) {
        s.store().SetInt(Key(i), i);
        ++i;
    }
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreSetString(benchmark::State& state) {
    StoreInTempDir s;
    const std::string value = "[1,2,3,-1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
    int i = 0;
    for (auto _ : state) s.store().SetString(Key(i++), value);
}
BENCHMARK(BM_StoreSetString);

void BM_StoreGetInt(benchmark::State& state) {
    StoreInTempDir s;
    // Filled before the timed loop, so the inserts aren't measured and every lookup finds its key.
    for (int i = 0; i < kKeys; ++i) s.store().SetInt(Key(i), i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.store().GetInt(Key(i++)));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreGetString(benchmark::State& state) {
    StoreInTempDir s;
    for (int i = 0; i < kKeys; ++i) s.store().SetString(Key(i), std::string(64, 'x'));
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(s.store().GetString(Key(i++)));
}
BENCHMARK(BM_StoreGetString);

void BM_StoreHasMissingKey(benchmark::State& state) {
    StoreInTempDir s;
    for (int i = 0; i < kKeys; ++i) s.store().SetInt(Key(i), i);
    // Key() never makes this name, so each call measures a miss in a filled store.
    for (auto _ : state) benchmark::DoNotOptimize(s.store().HasKey("NotThere"));
}
BENCHMARK(BM_StoreHasMissingKey);

}  // namespace
