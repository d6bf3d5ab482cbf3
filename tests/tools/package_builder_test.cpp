// The package builder's bytes: trailer layout, embedded layout, install.dat.
#include "package_builder.h"

#include <gtest/gtest.h>

#include <string>

#include "big_ini_file.h"
#include "test_files.h"

namespace kovrin::package {
namespace {

// The sample that the golden install.dat holds.
Package SamplePackage()
{
    // Every value here is compared with the golden install.dat, so changing any of them means
    // changing that file too. The entries are kept in kind order, Program before WindowsFolder, as
    // LayOutEntries requires. Their data "abc" and "de" follow the licence, giving the data file
    // "Lic\r\nabcde".
    Package package;
    package.licence = "Lic\r\n";
    package.entries = {{"bin\\tagpad.exe", "abc", EntryKind::Program},
                       {"win.ini", "de", EntryKind::WindowsFolder}};
    PackageSettings& s = package.settings;
    s.title = "Tag\x9aPad";
    s.description = "Editor";
    s.defaultDir = "TagPad\\";
    s.slovak = "1";
    s.english = "1";
    s.licencePage = true;
    s.showGauges = true;
    s.uninstallerShortcut = true;
    s.startMenu = {{0, "TagPad"}};
    s.tempFiles = {"old.txt"};
    return package;
}

// Reads a number the way setup does: digits up to the letter, others skipped.
int64_t NumberBefore(const std::string& bytes, size_t from, char letter, size_t* end)
{
    // Collects the digit characters from `from` up to `letter`, skipping any others. It stores the
    // index just past the letter in *end and converts the digits with std::stoll, which throws if
    // none were found.
    std::string digits;
    size_t i = from;
    for (; bytes[i] != letter; ++i) {
        if (bytes[i] >= '0' && bytes[i] <= '9')
            digits += bytes[i];
    }
    *end = i + 1;
    return std::stoll(digits);
}

TEST(PackageTrailer, MatchesTheGoldenExample)
{
    // Worked numbers: a program of 240128 bytes plus one separator byte puts the data start at
    // 240129. Adding 775996 bytes of data gives 1016125. One more separator byte and 589 bytes of
    // description put the trailer at 1016715, the same layout the setup tests read.
    const EmbeddedLayout layout = LayOutEmbedded(240128, 775996, 589);
    EXPECT_EQ(layout.dataStart, 240129);
    EXPECT_EQ(layout.dataEnd, 1016125);
    EXPECT_EQ(layout.trailerOffset, 1016715);
    EXPECT_EQ(FormatTrailer(TrailerFor(layout, DataMethod::Stored)),
              test::ReadBytes(test::DataFile("tools/trailer_240129_1016125.golden")));
}

TEST(PackageTrailer, FieldsLieAtTheirBytes)
{
    // The trailer is 400 bytes, with each field at a fixed byte. The X and Y numbers start at byte
    // 0, each followed by its letter; the trailer's own offset starts at byte 200, followed by
    // 'X'. The method byte is at 299 and the markers at 349, 359 and 369. Zeroing exactly those
    // bytes must leave nothing but '0' filling.
    TrailerFields fields{"1", "22", "333", '2', 'a', 'b', 'c'};
    const std::string trailer = FormatTrailer(fields);
    ASSERT_EQ(trailer.size(), kTrailerSize);
    EXPECT_EQ(trailer.substr(0, 5), "1X22Y");
    EXPECT_EQ(trailer.substr(200, 4), "333X");
    EXPECT_EQ(trailer[299], '2');
    EXPECT_EQ(trailer[349], 'a');
    EXPECT_EQ(trailer[359], 'b');
    EXPECT_EQ(trailer[369], 'c');
    std::string fill = trailer;
    for (size_t i : {0, 1, 2, 3, 4, 200, 201, 202, 203, 299, 349, 359, 369})
        fill[i] = '0';
    EXPECT_EQ(fill, std::string(kTrailerSize, '0'));
}

TEST(PackageTrailer, BrokenFieldsAreWrittenAsGiven)
{
    // An empty X number is written as a bare "X" rather than refused; the setup reader rejects it
    // later.
    TrailerFields fields{"", "17", "99", '7'};
    const std::string trailer = FormatTrailer(fields);
    EXPECT_EQ(trailer.substr(0, 4), "X17Y");
    EXPECT_EQ(trailer[299], '7');
}

TEST(PackageTrailer, RefusesNumbersThatLeaveTheirField)
{
    // 100 + 99 digits plus the letters 'X' and 'Y' make 201 bytes, which would run into byte 200;
    // 99 + 99 + 2 fills bytes 0 to 199 exactly. In the third call, 99 digits from byte 200 would
    // put 'X' on byte 299, the method byte.
    EXPECT_THROW(FormatTrailer({std::string(100, '1'), std::string(99, '2'), "1"}),
                 std::invalid_argument);
    EXPECT_NO_THROW(FormatTrailer({std::string(99, '1'), std::string(99, '2'), "1"}));
    EXPECT_THROW(FormatTrailer({"1", "2", std::string(99, '3')}), std::invalid_argument);
}

TEST(EmbeddedPackage, PartsLieWhereTheTrailerSays)
{
    const Package package = SamplePackage();
    const std::string program = "MZprogram";
    // The expected layout is the program, a '\0', the licence and entry data up to Y, another
    // '\0', then the description up to the trailer's own offset, and last the trailer. For
    // "MZprogram", X is 9 + 1 = 10.
    const std::string bytes = BuildEmbeddedPackage(program, package);
    const std::string trailer = bytes.substr(bytes.size() - kTrailerSize);

    size_t next = 0;
    const int64_t x = NumberBefore(trailer, 0, 'X', &next);
    const int64_t y = NumberBefore(trailer, next, 'Y', &next);
    const int64_t self = NumberBefore(trailer, 200, 'X', &next);
    EXPECT_EQ(bytes.substr(0, program.size()), program);
    EXPECT_EQ(x, int64_t(program.size()) + 1);
    EXPECT_EQ(bytes[size_t(x - 1)], '\0');
    EXPECT_EQ(bytes.substr(size_t(x), size_t(y - x)), "Lic\r\nabcde");
    EXPECT_EQ(bytes[size_t(y)], '\0');
    EXPECT_EQ(bytes.substr(size_t(y + 1), size_t(self - y - 1)), BuildDescription(package));
    EXPECT_EQ(self, int64_t(bytes.size() - kTrailerSize));
    // Method '0' marks stored data, and the markers read "L0D", the value TrailerMarkersPresent
    // accepts.
    EXPECT_EQ(trailer[299], '0');
    EXPECT_EQ(trailer.substr(349, 1) + trailer[359] + trailer[369], "L0D");
}

TEST(EmbeddedPackage, OptionsReplaceDescriptionAndTrailer)
{
    // Replacement parts are used exactly as given: an empty description leaves the two separators
    // side by side, and the custom trailer equals 400 'z' characters.
    EmbeddedOptions options;
    options.description = "";
    options.trailer = std::string(kTrailerSize, 'z');
    const std::string bytes = BuildEmbeddedPackage("P", SamplePackage(), options);
    EXPECT_EQ(bytes, std::string("P") + '\0' + "Lic\r\nabcde" + '\0' + std::string(400, 'z'));
}

TEST(PackageDescription, MatchesTheGoldenFile)
{
    EXPECT_EQ(BuildDescription(SamplePackage()),
              test::ReadBytes(test::DataFile("tools/sample_install.dat")));
}

TEST(PackageDescription, ExtraKeysReplaceOrAdd)
{
    Package package = SamplePackage();
    package.settings.extraKeys = {{"InstalSub", "Pocet", "x"}, {"NastProjekt", "Task19", "1"}};
    const std::string text = BuildDescription(package);
    EXPECT_NE(text.find("\r\nPocet=x\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Pocet=1"), std::string::npos);
    EXPECT_NE(text.find("[SUM]\r\nPak=0\r\n\r\n[NastProjekt]\r\nTask19=1\r\n\r\n"), std::string::npos);
}

TEST(PackageDescription, MissingLanguageValuesLeaveTheirKeysOut)
{
    Package package = SamplePackage();
    package.settings.slovak.reset();
    package.settings.czech.reset();
    package.settings.english.reset();
    // With all three flags unset, the whole [LG] section is left out, header included.
    EXPECT_EQ(BuildDescription(package).find("[LG]"), std::string::npos);
}

TEST(PackageDescription, FitsToAnExactSizeAndStaysReadable)
{
    Package package;
    package.settings.english = "1";
    const std::string text = BuildDescription(package);
    // FitDescription pads a shorter text to the exact size, and the padding must not break ini
    // parsing. The "?" default would show a lost key. Given a size smaller than the text, it
    // truncates, as the "abc" case shows.
    ASSERT_LT(text.size(), 399u);
    test::ScratchDir dir;
    for (size_t size : {399u, 400u}) {
        const std::string fitted = FitDescription(text, size);
        EXPECT_EQ(fitted.size(), size);
        test::WriteBytes(dir.Path() / "install.dat", fitted);
        TBigIniFile ini(dir.File("install.dat"));
        EXPECT_EQ(ini.ReadString("LG", "EN", "?"), "1");
        EXPECT_EQ(ini.ReadString("InstalSub", "Meno", "?"), "data.cab");
    }
    EXPECT_EQ(FitDescription("abcdef", 3), "abc");
}

TEST(PackageEntries, SpansFollowTheLicenceBackToBack)
{
    Package package = SamplePackage();
    package.entries.push_back({"sys.dll", "", EntryKind::SystemFolder});
    // Positions are counted from 1 within the data file. The 5-byte licence fills 1 to 5, "abc"
    // takes 6 to 8 and "de" takes 9 to 10. The empty sys.dll gets first 11 and last 10, so an
    // empty entry has last = first - 1.
    const auto spans = LayOutEntries(package);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].first, 6);
    EXPECT_EQ(spans[0].last, 8);
    EXPECT_EQ(spans[1].first, 9);
    EXPECT_EQ(spans[1].last, 10);
    EXPECT_EQ(spans[2].first, 11);
    EXPECT_EQ(spans[2].last, 10);
}

TEST(PackageEntries, RefusesKindsOutOfOrder)
{
    Package package = SamplePackage();
    package.entries.push_back({"late.exe", "x", EntryKind::Program});
    // A Program entry after a WindowsFolder entry breaks the kind order, so the whole layout is
    // refused.
    EXPECT_THROW(LayOutEntries(package), std::invalid_argument);
}

TEST(PackageData, OnlyStoredDataIsBuilt)
{
    Package package = SamplePackage();
    EXPECT_EQ(BuildDataFile(package), "Lic\r\nabcde");
    // Only stored data is built; both compressed methods are refused with std::invalid_argument.
    for (DataMethod method : {DataMethod::Lzrw1, DataMethod::PowerArc}) {
        package.settings.method = method;
        EXPECT_THROW(BuildDataFile(package), std::invalid_argument);
    }
}

TEST(PackageFiles, ExternalPackageLiesInItsFolders)
{
    test::ScratchDir program;
    test::ScratchDir data;
    Package package = SamplePackage();
    package.settings.dataFileName = "d\xe8.cab";  // a Windows-1250 letter in the name
    WriteExternalPackage(program.Path(), data.Path(), package, 700);
    EXPECT_EQ(test::ReadBytes(program.Path() / "install.dat").size(), 700u);
    EXPECT_EQ(test::ReadBytes(data.Path() / std::filesystem::path(u"d\u010d.cab")), "Lic\r\nabcde");
}

TEST(PackageFiles, EmbeddedPackageAppendsToACopyOfTheProgram)
{
    test::ScratchDir dir;
    test::WriteBytes(dir.Path() / "setup.exe", "MZ");
    WriteEmbeddedPackage(dir.Path() / "setup.exe", dir.Path() / "package.exe", SamplePackage());
    // The source program stays untouched, and the copy matches what BuildEmbeddedPackage gives in
    // memory. A missing source program raises std::runtime_error.
    EXPECT_EQ(test::ReadBytes(dir.Path() / "setup.exe"), "MZ");
    EXPECT_EQ(test::ReadBytes(dir.Path() / "package.exe"),
              BuildEmbeddedPackage("MZ", SamplePackage()));
    EXPECT_THROW(WriteEmbeddedPackage(dir.Path() / "missing.exe", dir.Path() / "p.exe", SamplePackage()),
                 std::runtime_error);
}

}  // namespace
}  // namespace kovrin::package
