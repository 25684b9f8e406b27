#include "platform/web/PersistentFiles.h"

#include <emscripten.h>

// The state lives on the Module so that the page (and its tests) can wait for a copy to land:
// Module.slapduelFiles.idle() resolves when none is under way.
// clang-format off
EM_JS(void, slapduel_mount_files, (const char* folder), {
  var path = UTF8ToString(folder);
  var files = Module.slapduelFiles = {
    ready: false, busy: false, again: false, copies: 0, waiting: [],
    idle: function() {
      return files.busy ? new Promise(function(resolve) { files.waiting.push(resolve); }) : Promise.resolve();
    }
  };
  FS.mkdir(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(error) {
    if (error) console.error('STORE: the browser did not give back the saved progress (' + error + ')');
    files.ready = true;
  });
});

EM_JS(int, slapduel_files_ready, (), {
  return Module.slapduelFiles && Module.slapduelFiles.ready ? 1 : 0;
});

EM_JS(void, slapduel_persist_files, (), {
  var files = Module.slapduelFiles;
  if (!files) return;
  if (files.busy) {
    files.again = true;
    return;
  }
  files.busy = true;
  FS.syncfs(false, function copied(error) {
    if (error) console.error('STORE: the browser did not keep the progress (' + error + ')');
    if (files.again) {
      files.again = false;
      FS.syncfs(false, copied);
      return;
    }
    files.busy = false;
    files.copies++;
    var waiting = files.waiting;
    files.waiting = [];
    waiting.forEach(function(resolve) { resolve(); });
  });
});
// clang-format on

namespace platform::web {

void mountPersistentFiles(const char* folder) { slapduel_mount_files(folder); }
bool persistentFilesReady() { return slapduel_files_ready() != 0; }
void persistFiles() { slapduel_persist_files(); }

}  // namespace platform::web
