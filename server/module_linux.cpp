/*
 * Finds the module's own file and folder on Linux and turns icon bytes linked into the module into
 * pictures. The file path comes from dladdr and realpath, and the folder is cut from that path.
 */
#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "com/bstr.h"
#include "server/module.h"

extern const unsigned char zeb_manufacturer_icon[];
extern const unsigned int zeb_manufacturer_icon_size;
extern const unsigned char zeb_device_icon[];
extern const unsigned int zeb_device_icon_size;

namespace zeb {

com_ptr<IPictureDisp> load_icon_picture(IconGroup group)
{
    const bool device = group == IconGroup::device;
    com_ptr<IPictureDisp> picture;
    check(ZebCreateIconPicture(device ? zeb_device_icon : zeb_manufacturer_icon,
                               device ? zeb_device_icon_size : zeb_manufacturer_icon_size, iid_of<IPictureDisp>,
                               picture.put_void()));
    return picture;
}

std::u16string module_file()
{
    Dl_info info{};
    // An address inside this module makes dladdr name the shared object that holds it, not the
    // host's program.
    if (dladdr(reinterpret_cast<void*>(&module_file), &info) == 0 || info.dli_fname == nullptr) {
        throw_hresult(E_FAIL);
    }
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved) == nullptr) {
        throw_hresult(E_FAIL);
    }
    return to_utf16(resolved);
}

std::u16string module_folder()
{
    std::u16string path = module_file();
    const auto slash = path.find_last_of(u'/');
    // A last slash at position 0 means the file sits in the root, so the folder keeps "/" instead
    // of becoming empty.
    path.erase(slash == 0 ? 1 : slash);
    return path;
}

}  // namespace zeb
