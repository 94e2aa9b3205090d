#pragma once

#include <QString>
#include <QtGlobal>

namespace dorvanel {

// An entry of one of the program's own modules: libraries it loads the first time a feature
// needs them, so that what few starts use is neither mapped nor relocated at every start. They
// lie in lib/dorvanel/ beside the executables' bin/, in the build tree as installed; the path
// is the module's from the executable's folder.
//
// The module stays loaded to the end of the program, since what it made lives in it. A miss is
// null, with the system's reason in failure.
[[nodiscard]] QFunctionPointer resolveModuleEntry(const char* pathFromExecutable, const char* entry,
                                                  QString& failure);

} // namespace dorvanel
