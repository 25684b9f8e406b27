// The progress store: a get as the duel does every frame, a save of a screen change's worth of
// keys, the end-of-frame flush (alone, and in a whole game frame with and without a change), and the
// cheapest durable SQLite write on the same disk to compare the save against. The files live under $TMPDIR
// (or /tmp): point it at the disk you want measured.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "app/GameSession.h"
#include "platform/PrefsStore.h"
#include "platform/TempStore.h"
#include "scenes/registry/SceneList.h"

namespace {

constexpr int kStoreKeys = 40;
constexpr int kSavedKeys = 20;

std::string key(int i) { return "key" + std::to_string(i); }

std::unique_ptr<platform::PrefsStore> filledStore(const platform::TempStore& temp) {
  auto store = platform::PrefsStore::open(temp.file());
  for (int i = 0; i < kStoreKeys; ++i) store->setInt(key(i), i);
  store->setInt("cash", 100);
  store->save();
  return store;
}

void BM_GetInt(benchmark::State& state) {
  platform::TempStore temp;
  auto store = filledStore(temp);
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("cash"));
}
BENCHMARK(BM_GetInt);

void BM_SaveChangedKeys(benchmark::State& state) {
  platform::TempStore temp;
  auto store = filledStore(temp);
  int generation = 0;
  for (auto _ : state) {
    ++generation;
    for (int i = 0; i < kSavedKeys; ++i) store->setInt(key(i), generation);
    store->save();
  }
}
BENCHMARK(BM_SaveChangedKeys)->Unit(benchmark::kMicrosecond);

// The end of a frame that changed N keys (a duel's frame changes one or two, a level end a dozen).
void BM_FlushOfNChangedKeys(benchmark::State& state) {
  platform::TempStore temp;
  auto store = filledStore(temp);
  const int changed = static_cast<int>(state.range(0));
  int generation = 0;
  for (auto _ : state) {
    ++generation;
    for (int i = 0; i < changed; ++i) store->setInt(key(i), generation);
    store->flushChanges();
  }
}
BENCHMARK(BM_FlushOfNChangedKeys)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

// A frame with nothing changed, as most are.
void BM_FlushWithNothingChanged(benchmark::State& state) {
  platform::TempStore temp;
  auto store = filledStore(temp);
  for (auto _ : state) store->flushChanges();
}
BENCHMARK(BM_FlushWithNothingChanged);

// A whole frame of the game (the engine's step, then the flush) in the idle main menu, with no
// store change (0) and with one (1): the difference is what a changing frame pays for its write.
void BM_SessionFrameWithChangedKeys(benchmark::State& state) {
  platform::TempStore temp;
  app::GameSession session({temp.file(), scenes::gameScenes(), 1});
  session.boot();
  for (int i = 0; i < 60 * 10; ++i) session.frame();  // past the splash screen, the menu settled
  const int changed = static_cast<int>(state.range(0));
  int cash = 0;
  for (auto _ : state) {
    ++cash;
    for (int i = 0; i < changed; ++i) session.store().setInt("cash", cash);
    session.frame();
  }
}
BENCHMARK(BM_SessionFrameWithChangedKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One INSERT OR REPLACE in a transaction of its own, with the store's pragmas, beside the store.
void BM_DurableOneRowWrite(benchmark::State& state) {
  platform::TempStore temp;
  const std::string file = temp.file().string() + ".one-row";
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  sqlite3_exec(db,
               "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES ('cash', ?1)", -1, &upsert,
                     nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  int generation = 0;
  for (auto _ : state) {
    sqlite3_bind_int(upsert, 1, ++generation);
    for (sqlite3_stmt* statement : {begin, upsert, commit}) {
      if (sqlite3_step(statement) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
      sqlite3_reset(statement);
    }
  }
  for (sqlite3_stmt* statement : {begin, upsert, commit}) sqlite3_finalize(statement);
  sqlite3_close_v2(db);
}
BENCHMARK(BM_DurableOneRowWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
