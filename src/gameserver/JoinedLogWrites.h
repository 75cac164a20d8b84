#pragma once
// A file layer over SQLite's own (sqlite3_vfs) for the store's connections: SQLite writes each
// frame of its log in two writes, the frame's 24-byte head and then its page, and this layer
// holds the head until the page that follows it comes and writes the two at once, half the
// log's writes of a busy server. Any other use of the log file (a read, a sync, its size, its
// cut, its close, a lock) writes a held head first, so what a sync, a reader or another
// connection sees is what SQLite wrote. Every other file is SQLite's own, untouched.

namespace Orvik::GameServer
{
// The layer's name for sqlite3_open_v2, registered on first use; null (logged once) when it
// cannot be registered, which opens with SQLite's own layer.
const char* JoinedLogWritesVfs();
} // namespace Orvik::GameServer
