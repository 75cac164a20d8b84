/*
 * Opens libcurl at run time and fills a table of function pointers for callers to use. The first
 * Curl() call does all the work; later calls return the same stored result, including a null after
 * a failure, so the opening is never retried.
 */
#include "platform/framework/CurlLibrary.h"

#include "platform/core/Log.h"

#include <dlfcn.h>

namespace Platform
{
namespace
{
// Looks up one symbol and clears ok if it is missing. ok is only ever lowered, so one failure
// survives the successful lookups after it.
template <class Fn> void Bind(void* library, const char* name, Fn& fn, bool& ok)
{
    fn = library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
    if (!fn && library) Log::Error("libcurl has no {0}; requests fail", name);
    ok = ok && fn != nullptr;
}
} // namespace

const CurlLibrary* Curl()
{
    // A function-local static is initialised once even when threads race here; the others wait
    // until the lambda returns.
    static const CurlLibrary* loaded = []() -> const CurlLibrary*
    {
        // Static so that the returned pointer stays valid for the rest of the process.
        static CurlLibrary lib;
        // RTLD_NOW makes unresolved symbols fail here and not in the middle of a request;
        // RTLD_LOCAL keeps curl's symbols from resolving references in libraries loaded later.
        void* so = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!so)
        {
            const char* why = dlerror();
            Log::Error("libcurl cannot be opened ({0}); requests fail", why ? why : "unknown");
            return nullptr;
        }
        bool ok = true;
        Bind(so, "curl_global_init", lib.global_init, ok);
        Bind(so, "curl_easy_init", lib.easy_init, ok);
        Bind(so, "curl_easy_cleanup", lib.easy_cleanup, ok);
        Bind(so, "curl_easy_setopt", lib.easy_setopt, ok);
        Bind(so, "curl_easy_getinfo", lib.easy_getinfo, ok);
        Bind(so, "curl_easy_perform", lib.easy_perform, ok);
        Bind(so, "curl_easy_strerror", lib.easy_strerror, ok);
        Bind(so, "curl_easy_escape", lib.easy_escape, ok);
        Bind(so, "curl_free", lib.free, ok);
        Bind(so, "curl_slist_append", lib.slist_append, ok);
        Bind(so, "curl_slist_free_all", lib.slist_free_all, ok);
        Bind(so, "curl_multi_init", lib.multi_init, ok);
        Bind(so, "curl_multi_cleanup", lib.multi_cleanup, ok);
        Bind(so, "curl_multi_add_handle", lib.multi_add_handle, ok);
        Bind(so, "curl_multi_remove_handle", lib.multi_remove_handle, ok);
        Bind(so, "curl_multi_perform", lib.multi_perform, ok);
        Bind(so, "curl_multi_info_read", lib.multi_info_read, ok);
        Bind(so, "curl_multi_poll", lib.multi_poll, ok);
        Bind(so, "curl_mime_init", lib.mime_init, ok);
        Bind(so, "curl_mime_addpart", lib.mime_addpart, ok);
        Bind(so, "curl_mime_name", lib.mime_name, ok);
        Bind(so, "curl_mime_filename", lib.mime_filename, ok);
        Bind(so, "curl_mime_type", lib.mime_type, ok);
        Bind(so, "curl_mime_data", lib.mime_data, ok);
        Bind(so, "curl_mime_free", lib.mime_free, ok);
        // Tested after all the lookups so that the log names every missing function, not just the
        // first.
        if (!ok) return nullptr;
        // Runs before the pointer is handed out, so no caller can reach an easy or multi handle
        // before the global set-up.
        lib.global_init(CURL_GLOBAL_DEFAULT);
        return &lib;
    }();
    return loaded;
}

} // namespace Platform
