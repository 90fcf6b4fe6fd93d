// The add-in library, loaded and started the way the application does it.
#pragma once

namespace tec::cli {

class Addin
{
public:
    /// Loads the library from the lib folder beside the program's own. Throws `Failure`.
    Addin();
    Addin(const Addin&) = delete;
    Addin& operator=(const Addin&) = delete;
    /// The library stays loaded: the importer's managers still own its objects.
    ~Addin();

    /// Throws `Failure` when the library has no such export.
    template <class Function>
    Function* Find(const char* symbol) const
    {
        return reinterpret_cast<Function*>(FindSymbol(symbol));
    }

private:
    void* FindSymbol(const char* symbol) const;

    void* m_pLibrary;
    void (*m_unInitialize)() = nullptr;
};

} // namespace tec::cli
