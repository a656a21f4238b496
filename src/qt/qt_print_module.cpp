#include "qt/qt_print_module.hpp"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <string>
#include <vector>

namespace zanbarud {
namespace {

// The folders the dynamic loader searches for the program's own libraries: its run path, then the
// system's. dlopen given a bare name searches its caller's run path, and under the address sanitizer the
// caller is the sanitizer's interceptor, whose run path holds none of the program's folders; so the
// program's search path is asked for and each folder tried by a whole path.
std::vector<std::string> ProgramSearchFolders() {
    void* program = dlopen(nullptr, RTLD_NOW);
    if (program == nullptr) return {};
    Dl_serinfo size{};
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return {};
    std::vector<Dl_serinfo> storage(size.dls_size / sizeof(Dl_serinfo) + 1);
    Dl_serinfo* info = storage.data();
    info->dls_size = size.dls_size;
    info->dls_cnt = size.dls_cnt;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0) return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

void* OpenOnProgramSearchPath() {
    for (const std::string& folder : ProgramSearchFolders()) {
        const std::string path = folder + "/" + kPrintModuleFile;
        if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
    }
    return nullptr;
}

const PrintModule* CannotLoad(const QByteArray& file) {
    const char* reason = dlerror();
    std::fprintf(stderr, "zanbarud: cannot load the print module %s: %s\n", file.constData(),
                 reason != nullptr ? reason : "not found on the library search path");
    return nullptr;
}

// The table of a loaded library, which is kept loaded to the end: Qt Print Support's objects live on in the
// application.
const PrintModule* TableOf(void* library, const QByteArray& file) {
    auto* entry = reinterpret_cast<decltype(&zanbarud_print_module)>(dlsym(library, "zanbarud_print_module"));
    if (entry == nullptr) {
        std::fprintf(stderr, "zanbarud: %s is not the print module\n", file.constData());
        return nullptr;
    }
    return entry();
}

const PrintModule* Load() {
    const QByteArray installed =
        QFile::encodeName(InstalledPrintModulePath(QCoreApplication::applicationDirPath()));
    void* library = dlopen(installed.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) library = OpenOnProgramSearchPath();
    if (library == nullptr) return CannotLoad(installed);
    return TableOf(library, installed);
}

}  // namespace

QString InstalledPrintModulePath(const QString& programDir) {
    return QDir::cleanPath(programDir + QStringLiteral("/" ZANBARUD_PRINT_MODULE_FROM_PROGRAM "/") +
                           QString::fromLatin1(kPrintModuleFile));
}

const PrintModule* LoadPrintModule() {
    static const PrintModule* const module = Load();
    return module;
}

PrintOutcome PrintOnDefaultPrinter(const PagePainter& paint, const PrintModule* printing) {
    return printing != nullptr ? printing->printOnDefaultPrinter(paint) : PrintOutcome::NoPrintModule;
}

}  // namespace zanbarud
