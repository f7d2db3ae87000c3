/*
 * Turns script files into a flat list of lines, and a line into words that commands read from left
 * to right. An included file's lines land where the include stood, yet keep their own file and
 * number. Words that are missing, left over or not numbers end in a Failure.
 */
#include "Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace confetti::playtest {
namespace {

template <class Number>
Number Parse(const std::string& word)
{
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character that does not fit, so without the test of `end` a
    // word such as `12x` would pass as 12.
    if (error != std::errc() || end != word.data() + word.size())
        throw Failure("expected a number, found \"{}\"", word);
    return number;
}

void ReadInto(std::vector<Line>& lines, const std::string& file, int depth)
{
    std::ifstream stream(file);
    // The depth limit stops a file that includes itself, directly or through others.
    if (!stream || depth > 16)
        throw Failure("cannot read {}", file);
    Line line{file};
    while (std::getline(stream, line.text)) {
        // Comments and blank lines count too, so that the number is the line's place in its file.
        ++line.number;
        // A comment is a line of its own, so that a word, such as a link, may hold a '#'.
        if (const std::size_t first = line.text.find_first_not_of(" \t");
            first != std::string::npos && line.text[first] == '#')
            continue;
        Words words(line.text);
        if (words.Take("include"))
            ReadInto(lines, PathFrom(line, words.Text()), depth + 1);
        else if (!words.AtEnd())
            lines.push_back(line);
    }
}

}

Words::Words(const std::string& line)
{
    std::istringstream stream(line);
    for (std::string word; stream >> word;)
        words.push_back(word);
}

std::string Words::Text()
{
    if (AtEnd())
        throw Failure("expected another word, found the end of the line");
    return words[next++];
}

int Words::Int()
{
    return Parse<int>(Text());
}

float Words::Float()
{
    return Parse<float>(Text());
}

bool Words::Take(std::string_view word)
{
    const bool there = !AtEnd() && words[next] == word;
    next += there;
    return there;
}

void Words::ExpectEnd() const
{
    if (!AtEnd())
        throw Failure("expected the end of the line, found \"{}\"", words[next]);
}

std::vector<Line> ReadScript(const std::string& file)
{
    std::vector<Line> lines;
    ReadInto(lines, file, 0);
    return lines;
}

// For a line of `a/b/main.txt`, `../x.txt` gives `a/x.txt`. An absolute path stays as it is,
// without the line's folder.
std::string PathFrom(const Line& line, const std::string& path)
{
    return (std::filesystem::path(line.file).parent_path() / path).lexically_normal();
}

}
