#pragma once
// The browser keeps no files: a folder of the in-memory file system is mounted on the page's
// IndexedDB, read from it once at start, and copied back after every write the game makes
// durable. Until the first read is done the folder is empty, so nothing may open a file there.

namespace platform::web {

// Mounts `folder` and starts reading what the browser kept in it.
void mountPersistentFiles(const char* folder);
// True once the first read has finished (or failed: the game then starts with nothing kept).
bool persistentFilesReady();
// Copies the folder back to IndexedDB. A copy already under way is followed by one more, so
// the last write always reaches the browser and copies never overlap.
void persistFiles();

}  // namespace platform::web
