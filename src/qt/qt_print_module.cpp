#include "qt/qt_print_module.hpp"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace zanbarud {
namespace {

const PrintModule* Load() {
    const QByteArray installed =
        QFile::encodeName(InstalledPrintModulePath(QCoreApplication::applicationDirPath()));
    // Called from the program itself, so that a name alone is looked for on the program's own run path.
    void* library = dlopen(installed.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) library = dlopen(kPrintModuleFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "zanbarud: cannot load the print module %s: %s\n", installed.constData(),
                     dlerror());
        return nullptr;
    }
    // Kept loaded to the end: Qt Print Support's objects live on in the application.
    auto* entry = reinterpret_cast<decltype(&zanbarud_print_module)>(dlsym(library, "zanbarud_print_module"));
    if (entry == nullptr) {
        std::fprintf(stderr, "zanbarud: %s is not the print module\n", installed.constData());
        return nullptr;
    }
    return entry();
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

}  // namespace zanbarud
