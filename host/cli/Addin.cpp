/*
 * Loads the add-in library with the dynamic loader, looks up its exports by name and runs its
 * start and stop functions.
 */
#include "host/cli/Addin.h"

#include "host/cli/Command.h"

#include <dlfcn.h>
#include <filesystem>

namespace tec::cli {
namespace {

std::filesystem::path GetLibraryPath()
{
    // Goes up two levels from the resolved program path, so /opt/x/bin/host leads to /opt/x/lib.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" /
           "libTecDataExchange.so";
}

} // namespace

Addin::Addin() : m_pLibrary(dlopen(GetLibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_pLibrary)
        throw Failure(dlerror());
    // Looked up before the start, so that a missing export is reported while nothing is running
    // yet.
    m_unInitialize = Find<void()>("UnInitializeAddin");
    if (!Find<bool()>("InitializeAddin")())
        throw Failure(GetLibraryPath().string() + ": the add-in did not start");
}

Addin::~Addin()
{
    m_unInitialize();
}

void* Addin::FindSymbol(const char* symbol) const
{
    void* pSymbol = dlsym(m_pLibrary, symbol);
    if (!pSymbol)
        throw Failure(GetLibraryPath().string() + ": it does not export " + symbol);
    return pSymbol;
}

} // namespace tec::cli
