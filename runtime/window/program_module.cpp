/*
 * Resolves an entry point in a module found by its path from the executable's folder, keeping one
 * QLibrary per path in a locked static map, so each module is made once and reused.
 */
#include "program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dorvanel {

// Movies open their encoders on a thread of their own, hence the lock.
QFunctionPointer resolveModuleEntry(const char* pathFromExecutable, const char* entry,
                                    QString& failure) {
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
    const std::lock_guard lock(guard);
    // The first lookup of a path inserts a null pointer, which the next line fills; entries are
    // never erased.
    auto& module = loaded[pathFromExecutable];
    if (!module)
        module = std::make_unique<QLibrary>(QDir(QCoreApplication::applicationDirPath())
                                                .filePath(QString::fromUtf8(pathFromExecutable)));
    const QFunctionPointer found = module->resolve(entry);
    // On success, failure is left as the caller passed it.
    if (!found)
        failure = module->errorString();
    return found;
}

} // namespace dorvanel
