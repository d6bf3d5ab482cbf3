// kovrin-package: builds a setup package from files on the command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "package_builder.h"
#include "text.h"

namespace {
namespace fs = std::filesystem;
using namespace kovrin::package;

// Printed after every std::invalid_argument, which covers bad options and bad values.
const char kUsage[] =
    "usage: kovrin-package --program SETUP.EXE (--output PACKAGE.EXE | --external FOLDER)\n"
    "                      [--licence FILE] [--licence-page] [--title TEXT] [--text TEXT]\n"
    "                      [--default-dir FOLDER\\] [--languages sk,cz,en] [--gauges]\n"
    "                      [--start-menu N=NAME]... [--desktop N=NAME]... ENTRY...\n"
    "  ENTRY is FILE or FILE=NAME, NAME being the name in the package (may hold a\n"
    "  relative folder: bin\\x.exe). Texts and the licence file are UTF-8; the licence\n"
    "  gets CR LF line ends.\n"
    "  --start-menu and --desktop make a shortcut NAME to entry N (from 0).\n"
    "  --external writes install.dat, the data file and a copy of the program into FOLDER.\n";

// ParseArguments ensures that program is set and that exactly one of output and externalFolder is
// non-empty.
struct Options {
    fs::path program;
    fs::path output;
    fs::path externalFolder;
    Package package;
};

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Drops every CR, then puts one before each LF. For example, "a\r\nb\rc\n" becomes "a\r\nbc\r\n",
// so a lone CR disappears.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Each language listed is set to "1", and the others keep their default "0". "sk,,cz" yields an
// empty item and throws.
void SetLanguages(PackageSettings& settings, const std::string& list)
{
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        if (item == "sk")
            settings.slovak = "1";
        else if (item == "cz")
            settings.czech = "1";
        else if (item == "en")
            settings.english = "1";
        else
            throw std::invalid_argument("unknown language: " + item);
    }
}

Shortcut ShortcutFromArgument(const std::string& argument)
{
    const size_t equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        throw std::invalid_argument("a shortcut is N=NAME: " + argument);
    // std::stoi throws std::invalid_argument when there are no leading digits, which leads to the
    // usage text. It reads only the leading digits, so "2x=Name" gives entry 2. The index is not
    // checked against the entries here.
    return Shortcut{std::stoi(argument.substr(0, equals)), kovrin::Utf8ToCp1250(argument.substr(equals + 1))};
}

PackageEntry EntryFromArgument(const std::string& argument)
{
    const size_t equals = argument.find('=');
    // Splits at the first '='. Without one, substr(0, npos) keeps the whole argument as the file.
    const fs::path file = argument.substr(0, equals);
    const std::string name =
        equals == std::string::npos ? file.filename().string() : argument.substr(equals + 1);
    // The file is read during parsing, so a missing file stops the run with exit code 1 before
    // later arguments are looked at.
    return PackageEntry{kovrin::Utf8ToCp1250(name), ReadText(file), EntryKind::Program};
}

Options ParseArguments(const std::vector<std::string>& args)
{
    Options options;
    PackageSettings& settings = options.package.settings;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the value and advances i, so that value is never parsed again
        // as an option or an entry.
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--program")
            options.program = value();
        else if (arg == "--output")
            options.output = value();
        else if (arg == "--external")
            options.externalFolder = value();
        else if (arg == "--licence")
            options.package.licence = kovrin::Utf8ToCp1250(WithCrLf(ReadText(value())));
        else if (arg == "--licence-page")
            settings.licencePage = true;
        else if (arg == "--title")
            settings.title = kovrin::Utf8ToCp1250(value());
        else if (arg == "--text")
            settings.description = kovrin::Utf8ToCp1250(value());
        else if (arg == "--default-dir")
            settings.defaultDir = kovrin::Utf8ToCp1250(value());
        else if (arg == "--languages")
            SetLanguages(settings, value());
        else if (arg == "--gauges")
            settings.showGauges = true;
        else if (arg == "--start-menu")
            settings.startMenu.push_back(ShortcutFromArgument(value()));
        else if (arg == "--desktop")
            settings.desktop.push_back(ShortcutFromArgument(value()));
        else if (arg.rfind("--", 0) == 0)
            throw std::invalid_argument("unknown option " + arg);
        else
            options.package.entries.push_back(EntryFromArgument(arg));
    }
    // The comparison is true when both --output and --external are given and when neither is.
    if (options.program.empty() || options.output.empty() == options.externalFolder.empty())
        throw std::invalid_argument("need --program and one of --output, --external");
    return options;
}

void Build(const Options& options)
{
    if (!options.output.empty()) {
        WriteEmbeddedPackage(options.program, options.output, options.package);
        return;
    }
    fs::create_directories(options.externalFolder);
    // For an external package, the program is copied under its own file name, and install.dat and
    // the data file go into the same folder beside it.
    fs::copy_file(options.program, options.externalFolder / options.program.filename(),
                  fs::copy_options::overwrite_existing);
    WriteExternalPackage(options.externalFolder, options.externalFolder, options.package);
}

}  // namespace

// Exit code 2 means bad arguments and comes with the usage text. Any other std::exception, such as
// a read, write or filesystem failure, gives exit code 1.
int main(int argc, char** argv)
{
    try {
        Build(ParseArguments(std::vector<std::string>(argv + 1, argv + argc)));
        return 0;
    } catch (const std::invalid_argument& e) {
        std::cerr << "kovrin-package: " << e.what() << "\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kovrin-package: " << e.what() << "\n";
        return 1;
    }
}
