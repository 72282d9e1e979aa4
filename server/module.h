// What the module knows of itself: its icon resources and the folder that holds it.
#pragma once

#include <string>

#include "com/ptr.h"

namespace zeb {

enum class IconGroup { manufacturer = 100, device = 101 };

// A new picture of the icon group, loaded from the module's own resources.
com_ptr<IPictureDisp> load_icon_picture(IconGroup group);

// The full path of the module file itself (not of the host's program).
std::u16string module_file();

// The full path of the folder holding the module file, without a trailing separator
// (a drive or file-system root keeps its own).
std::u16string module_folder();

}  // namespace zeb
