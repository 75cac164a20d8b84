#pragma once
// A file layer over SQLite's own (sqlite3_vfs) for the store's connections: SQLite writes each
// frame of its log in two writes, the frame's 24-byte head and then its page, and a commit of a
// few pages in as many frames. This layer holds the frames that follow one another until the
// commit's own (or 256 KiB) and writes them at once: one write a commit of a busy server in
// place of two a page. A commit's frames are in the file before its write returns, so before
// SQLite tells other connections of it. Any other use of the log file (a read, a sync, its
// size, its cut, its close, a lock, a write elsewhere) writes what is held first, so what a
// sync, a reader or another connection sees is what SQLite wrote. Every other file is SQLite's
// own, untouched.

namespace Orvik::GameServer
{
// The layer's name for sqlite3_open_v2, registered on first use; null (logged once) when it
// cannot be registered, which opens with SQLite's own layer.
const char* JoinedLogWritesVfs();
} // namespace Orvik::GameServer
