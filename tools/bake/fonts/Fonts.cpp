#include "bake/fonts/Fonts.h"

#include "bake/Bake.h"
#include "bake/Program.h"
#include "bake/Value.h"

#include <cstdlib>
#include <filesystem>

namespace confetti::bake {

namespace {

/// Digits, Latin letters and the punctuation of Chinese writing, which a text may use without the content having yet.
constexpr std::string_view AlwaysKept = " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                        "abcdefghijklmnopqrstuvwxyz{|}~"
                                        "，。、！？：；“”‘’（）《》〈〉【】「」『』…—～·￥％＋－＝／"
                                        "０１２３４５６７８９";

/// The lines of a text that hold anything beyond ASCII.
void AddWideLines(std::string_view text, std::string& lines)
{
    for (const std::string& line : Split(text, '\n'))
        for (const char byte : line)
            if (static_cast<unsigned char>(byte) >= 0x80) {
                lines += line;
                lines += '\n';
                break;
            }
}

/// Whatever the game can show in Chinese: the texts of the content's tables and drawings, and those that code builds,
/// such as the skip pill's. Comments come along too, which costs a few characters and can miss none.
std::string ShownText(const Bake& bake)
{
    std::string text{AlwaysKept};
    text += '\n';
    for (const SourceFile& source : bake.sources)
        if (source.extension == ".yaml" || source.extension == ".svg")
            AddWideLines(ReadFile(source.file).value_or(""), text);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CONFETTI_CODE_FOLDER))
        if (const auto extension = entry.path().extension(); extension == ".cpp" || extension == ".h")
            AddWideLines(ReadFile(entry.path()).value_or(""), text);
    return text;
}

std::string Subset(const std::string& font, const std::string& text)
{
    std::string folder = std::filesystem::temp_directory_path() / "confetti-font-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw Refusal{{font}, "cannot make a scratch folder"};
    const std::string textFile = folder + "/text", subset = folder + "/subset.ttf";
    WriteFile(textFile, text);
    RunProgram({font}, {"hb-subset", "--face-index=0", "--text-file=" + textFile, "--output-file=" + subset, font},
               folder + "/log");
    std::string bytes = ReadFile(subset).value_or("");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return bytes;
}

}

void WriteFonts(Bake& bake)
{
    for (const auto& [name, file] :
         {std::pair{"fonts/regular.ttf", CONFETTI_FONT_REGULAR}, std::pair{"fonts/bold.ttf", CONFETTI_FONT_BOLD}}) {
        if (const auto bytes = ReadFile(file))
            bake.output.Write(name, *bytes);
        else
            bake.diagnostics.Error({file}, "cannot read this font");
    }

    Checked(bake.diagnostics, [&] {
        const auto font = ReadFile(CONFETTI_FONT_CHINESE);
        if (!font)
            throw Refusal{{CONFETTI_FONT_CHINESE}, "cannot read this font"};
        const std::string text = ShownText(bake);
        const std::string subset = bake.cache.Get(Cache::Key("fonts", Hash(*font) + Hash(text)),
                                                  [&] { return Subset(CONFETTI_FONT_CHINESE, text); });
        if (subset.empty())
            throw Refusal{{CONFETTI_FONT_CHINESE}, "hb-subset made nothing of this font"};
        bake.output.Write("fonts/chinese.ttf", subset);
    });
}

}
