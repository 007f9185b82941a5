// Loads libarchive with dlopen() on first use. The handle is never closed:
// the functions stay in use until the program ends. Windows builds link the
// library as usual and only fill in the pointers.
#include "transfer/archivelib.h"
#include "app/diagnostics.h"

#include <QtGlobal>
#include <string>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#endif

namespace {

std::string &libraryName()
{
    static std::string name;
    return name;
}

struct LoadedLib
{
    ArchiveLib functions;
    bool ok = false;
    std::string error;   // why it could not be loaded, from the dynamic loader
};

#ifndef Q_OS_WIN
// The text of the loader's last error; dlerror() may have none to give.
std::string loaderError()
{
    const char *text = dlerror();
    return text ? std::string(text) : std::string("unknown error");
}

template <typename Pointer>
bool resolve(void *handle, const char *symbol, Pointer &pointer, std::string &error)
{
    dlerror();
    void *address = dlsym(handle, symbol);
    if (!address) {
        error = loaderError();
        return false;
    }
    pointer = reinterpret_cast<Pointer>(address);
    return true;
}
#endif

LoadedLib load()
{
    LoadedLib lib;
#ifdef Q_OS_WIN
#define T47_ARCHIVE_LINKED(name) lib.functions.name = &::name;
    T47_ARCHIVE_FUNCTIONS(T47_ARCHIVE_LINKED)
#undef T47_ARCHIVE_LINKED
#else
    const std::string name = libraryName().empty() ? std::string("libarchive.so.13") : libraryName();
    void *handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        lib.error = loaderError();
        return lib;
    }
#define T47_ARCHIVE_RESOLVE(name)                                           \
    if (!resolve(handle, #name, lib.functions.name, lib.error))             \
        return lib;
    T47_ARCHIVE_FUNCTIONS(T47_ARCHIVE_RESOLVE)
#undef T47_ARCHIVE_RESOLVE
#endif
    lib.ok = true;
    return lib;
}

} // namespace

const ArchiveLib *archiveLib()
{
    // Initialised once, by whichever thread comes first; the others wait.
    static const LoadedLib lib = load();
    if (!lib.ok) {
        diagnostic("ERROR: libarchive could not be loaded: %s\n", lib.error.c_str());
        return nullptr;
    }
    return &lib.functions;
}

void setArchiveLibraryName(const char *name)
{
    libraryName() = name ? name : "";
}
