// The module's dynamic symbol table holds its four entry points and nothing else:
// anything more is a name a host could bind to, or one that another library's symbol of
// the same name would silently replace. (The Windows build checks its export table in
// tests/windows/check_module_image.py.)
#if !defined(_WIN32)

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zeb::testing {
namespace {

template <class T>
bool read_at(const std::vector<char>& image, std::size_t offset, T& out)
{
    if (offset > image.size() || image.size() - offset < sizeof(T)) {
        return false;
    }
    std::memcpy(&out, image.data() + offset, sizeof(T));
    return true;
}

// The names of the defined symbols in the image's dynamic symbol table that other
// objects can bind to (global or weak, default or protected visibility).
template <class Ehdr, class Shdr, class Sym, unsigned char (*bind_of)(unsigned char)>
std::set<std::string> exported(const std::vector<char>& image)
{
    std::set<std::string> names;
    Ehdr header{};
    if (!read_at(image, 0, header)) {
        ADD_FAILURE() << "no ELF header";
        return names;
    }
    std::vector<Shdr> sections(header.e_shnum);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!read_at(image, header.e_shoff + i * header.e_shentsize, sections[i])) {
            ADD_FAILURE() << "section header " << i << " lies outside the file";
            return names;
        }
    }
    for (const Shdr& table : sections) {
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= sections.size()) {
            continue;
        }
        const Shdr& strings = sections[table.sh_link];
        for (std::size_t at = sizeof(Sym); at + sizeof(Sym) <= table.sh_size; at += sizeof(Sym)) {
            Sym symbol{};
            if (!read_at(image, table.sh_offset + at, symbol)) {
                ADD_FAILURE() << "symbol outside the file";
                return names;
            }
            const unsigned char bind = bind_of(symbol.st_info);
            const bool bindable = bind == STB_GLOBAL || bind == STB_WEAK || bind == STB_GNU_UNIQUE;
            const bool visible = ELF64_ST_VISIBILITY(symbol.st_other) == STV_DEFAULT ||
                                 ELF64_ST_VISIBILITY(symbol.st_other) == STV_PROTECTED;
            if (symbol.st_shndx == SHN_UNDEF || !bindable || !visible) {
                continue;
            }
            const std::size_t name_at = strings.sh_offset + symbol.st_name;
            if (name_at >= image.size()) {
                ADD_FAILURE() << "symbol name outside the file";
                return names;
            }
            names.insert(std::string(image.data() + name_at, strnlen(image.data() + name_at, image.size() - name_at)));
        }
    }
    return names;
}

unsigned char bind64(unsigned char info) { return ELF64_ST_BIND(info); }
unsigned char bind32(unsigned char info) { return ELF32_ST_BIND(info); }

TEST(ModuleExports, AreExactlyTheFourEntryPoints)
{
    std::ifstream file(ZEB_PLUGIN_MODULE, std::ios::binary);
    ASSERT_TRUE(file) << ZEB_PLUGIN_MODULE;
    const std::vector<char> image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GE(image.size(), std::size_t{EI_NIDENT});
    ASSERT_EQ(std::memcmp(image.data(), ELFMAG, SELFMAG), 0) << "not an ELF file";
    const auto names = image[EI_CLASS] == ELFCLASS64 ? exported<Elf64_Ehdr, Elf64_Shdr, Elf64_Sym, bind64>(image)
                                                     : exported<Elf32_Ehdr, Elf32_Shdr, Elf32_Sym, bind32>(image);
    EXPECT_EQ(names, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                            "DllUnregisterServer"}));
}

}  // namespace
}  // namespace zeb::testing

#endif
