/*
 * Turns a list of pictures into C++ source text, or into separate .bmp files in one folder per
 * window class. Both paths run CheckPictures first, so they can rely on non-empty names, non-empty
 * BMP bytes and unique references. The source path writes numbered arrays, then a table that
 * refers to them by number, and finally the function returning that table. Its output depends only
 * on the input and its order, which lets WriteFileIfChanged recognise an unchanged result. Invalid
 * input is reported by exceptions before any text is returned or any picture file is written.
 */
#include "drawing/embed/PictureEmbedder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace kubrix::drawing {

namespace {

bool IsIdentifier(std::string_view text) {
    // The cast is needed because the character functions are undefined for negative char values.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == '_' || std::isalnum(static_cast<unsigned char>(c));
    });
}

// "a::b::F" -> {"a::b", "F"}; throws unless every part is an identifier.
std::pair<std::string, std::string> SplitFunctionName(std::string_view functionName) {
    std::vector<std::string_view> parts;
    // Empty parts are kept on purpose: "::F", "a::" and "" each produce one, and IsIdentifier
    // rejects it below.
    for (std::string_view rest = functionName;;) {
        const auto next = rest.find("::");
        parts.push_back(rest.substr(0, next));
        if (next == std::string_view::npos) {
            break;
        }
        rest = rest.substr(next + 2);
    }
    if (!std::all_of(parts.begin(), parts.end(), IsIdentifier)) {
        throw std::invalid_argument("not a function name: '" + std::string(functionName) + "'");
    }
    // Splits at the last separator, so the namespace part can stay nested; a name without one gets
    // an empty namespace, and EmbeddedSource then writes no namespace block.
    const auto last = functionName.rfind("::");
    return last == std::string_view::npos ? std::pair{std::string(), std::string(functionName)}
                                          : std::pair{std::string(functionName.substr(0, last)),
                                                      std::string(functionName.substr(last + 2))};
}

// A C++ string literal; octal escapes keep anything but letters, digits and '_' unambiguous.
std::string Literal(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range check comes first so that the current locale can't declare a byte from 0x80 up
        // to be a letter.
        if (c == '_' || (byte < 0x80 && std::isalnum(byte))) {
            out += c;
        } else {
            out += '\\';
            // Always three octal digits, the most an escape can take, so a digit that follows
            // isn't drawn into it: "a-1" becomes "a\0551", where 055 is the hyphen.
            out += static_cast<char>('0' + (byte >> 6));
            out += static_cast<char>('0' + ((byte >> 3) & 7));
            out += static_cast<char>('0' + (byte & 7));
        }
    }
    return out + "\"";
}

template <typename Number>
void WriteNumbers(std::ostream& out, const std::vector<Number>& numbers) {
    constexpr std::size_t kLineLength = 100;
    std::string line;
    for (const Number number : numbers) {
        // std::to_string promotes a byte to int and writes its number; streaming the byte itself
        // would write a character.
        line += std::to_string(number) + ',';
        // The line is broken after the number that reaches the limit, so it may run a few
        // characters over. The trailing comma is valid in an initialiser list.
        if (line.size() >= kLineLength) {
            out << line << '\n';
            line.clear();
        }
    }
    if (!line.empty()) {
        out << line << '\n';
    }
}

// One array per distinct non-empty content that `field` gives, named `declaration` and its
// number; per picture the number of its array.
template <typename Field>
std::vector<std::size_t> WriteArrays(std::ostream& out, std::span<const TEmbeddedPicture> pictures,
                                     std::string_view declaration, Field field) {
    // content -> array number; a string key because GCC 12 at -O3 warns falsely on comparing
    // vectors
    std::unordered_map<std::string, std::size_t> arrays;
    std::vector<std::size_t> arrayOf;
    for (const TEmbeddedPicture& picture : pictures) {
        const auto& content = field(picture);
        // The entry keeps arrayOf in step with the pictures, but its 0 refers to no array of this
        // picture. EmbeddedSource therefore tests Drawing for emptiness before using the number;
        // Bmp can't be empty after CheckPictures.
        if (content.empty()) {
            arrayOf.push_back(0);
            continue;
        }
        const auto* bytes = reinterpret_cast<const char*>(content.data());
        // The map's size before the insertion is the next free number, and known content keeps its
        // old one: contents A, B, A give 0, 1, 0 and two arrays. Arrays are written as they are
        // first met, so the map's unspecified order never reaches the output.
        const auto [found, added] = arrays.try_emplace(
            std::string(bytes, bytes + content.size() * sizeof content[0]), arrays.size());
        arrayOf.push_back(found->second);
        if (added) {
            out << declaration << found->second << "[] = {\n";
            WriteNumbers(out, content);
            out << "};\n\n";
        }
    }
    return arrayOf;
}

void CheckPictures(std::span<const TEmbeddedPicture> pictures) {
    // The views point into the caller's pictures, which outlive this set. The comparison is exact,
    // so names differing only in case pass here; ExportPictures has its own stricter check.
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const TEmbeddedPicture& picture : pictures) {
        const std::string where = ToString(picture.Ref);
        if (picture.Ref.WindowClass.empty() || picture.Ref.Name.empty() || picture.Bmp.empty()) {
            throw std::invalid_argument("picture '" + where + "' lacks a window, name or bytes");
        }
        if (!seen.insert({picture.Ref.WindowClass, picture.Ref.Name}).second) {
            throw std::invalid_argument("picture " + where + " is listed twice");
        }
    }
}

// Bytes from 0x80 up stay as they are, so multi-byte characters aren't damaged.
std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80
                   ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                   : c;
    });
    return text;
}

// Windows opens a device, not a file, under these names, also with an extension ("nul.bmp").
bool IsDeviceName(const std::string& name) {
    // Only the part before the first dot counts, and a name without a dot is taken whole:
    // "NUL.bmp" gives "nul".
    const std::string stem = AsciiLower(name.substr(0, name.find('.')));
    static const std::set<std::string, std::less<>> kDevices = {"con", "prn", "aux", "nul"};
    // The length test keeps ordinary names usable: "com1" is a device, "com10" and "comb" are not.
    const bool numbered = stem.size() == 4 &&
                          (stem.starts_with("com") || stem.starts_with("lpt")) &&
                          std::isdigit(static_cast<unsigned char>(stem[3]));
    return numbered || kDevices.contains(stem);
}

// Rejects anything that could leave the folder ("..") or is not a file name on Windows as well,
// where a trailing dot or space is dropped from a name and device names open no file.
void CheckFileName(const std::string& name) {
    static const std::string_view kForbidden = "/\\:*?\"<>|";
    // The emptiness test must stay first, because back() is undefined on an empty string. The name
    // ".." fails through its trailing dot.
    const bool valid =
        !name.empty() && name.back() != '.' && name.back() != ' ' && !IsDeviceName(name) &&
        std::none_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || kForbidden.find(c) != kForbidden.npos;
        });
    if (!valid) {
        throw std::invalid_argument("not a plain file name: '" + name + "'");
    }
}

void WriteFile(const std::filesystem::path& path, const char* data, std::size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data, static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so the check below must come after it; it then covers a failed
    // open, write or flush alike.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

std::string EmbeddedSource(std::span<const TEmbeddedPicture> pictures,
                           std::string_view functionName, std::string_view header) {
    const auto [space, name] = SplitFunctionName(functionName);
    CheckPictures(pictures);

    std::ostringstream out;
    out << "// Generated by the picture embedder; edit the generator, not this file.\n"
           "#include \""
        << header << "\"\n\n#include <cstdint>\n#include <iterator>\n\n";
    // C++ has no arrays of length zero, so an empty list writes neither arrays nor table, and the
    // function returns an empty span.
    if (!pictures.empty()) {
        out << "namespace {\n\n";
        // The explicit reference return type avoids copying every picture's bytes.
        const auto bmp = WriteArrays(
            out, pictures, "const unsigned char kBmp",
            [](const TEmbeddedPicture& picture) -> const auto& { return picture.Bmp; });
        const auto drawings = WriteArrays(
            out, pictures, "const std::int16_t kDrawing",
            [](const TEmbeddedPicture& picture) -> const auto& { return picture.Drawing; });
        out << "const kubrix::TPictureEntry kEntries[] = {\n";
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            // sizeof gives the number of BMP bytes because the elements are unsigned char.
            // Drawings have 16-bit elements, so std::size counts them instead.
            out << "    {" << Literal(pictures[i].Ref.WindowClass) << ", "
                << Literal(pictures[i].Ref.Name) << ", kBmp" << bmp[i] << ", sizeof kBmp" << bmp[i];
            if (pictures[i].Drawing.empty()) {
                out << ", nullptr, 0},\n";
            } else {
                out << ", kDrawing" << drawings[i] << ", std::size(kDrawing" << drawings[i]
                    << ")},\n";
            }
        }
        out << "};\n\n} // namespace\n\n";
    }
    if (!space.empty()) {
        out << "namespace " << space << " {\n\n";
    }
    // The function stands outside the unnamed namespace so that other files can link to it. The
    // table has static storage, so the returned span stays valid.
    out << "std::span<const kubrix::TPictureEntry> " << name << "() { return "
        << (pictures.empty() ? "{}" : "kEntries") << "; }\n";
    if (!space.empty()) {
        out << "\n} // namespace " << space << "\n";
    }
    return out.str();
}

void WriteFileIfChanged(const std::filesystem::path& path, std::string_view text) {
    // Read in binary, as WriteFile writes, so that the comparison sees the exact bytes. A file
    // that can't be opened, such as one that doesn't exist yet, simply goes on to be written.
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
        const std::string old{std::istreambuf_iterator<char>(existing),
                              std::istreambuf_iterator<char>()};
        if (old == text) {
            return;
        }
    }
    // Releases the file before it is opened again for truncation; an open reader can block that on
    // Windows.
    existing.close();
    WriteFile(path, text.data(), text.size());
}

void ExportPictures(std::span<const TEmbeddedPicture> pictures, const std::filesystem::path& dir) {
    CheckPictures(pictures);
    // The whole list is checked before the second loop touches the disk, so a bad name in the last
    // picture leaves no partial export. "Logo" and "logo" of one window class collide here.
    std::set<std::string> files; // as a case-insensitive file system sees them
    for (const TEmbeddedPicture& picture : pictures) {
        CheckFileName(picture.Ref.WindowClass);
        CheckFileName(picture.Ref.Name);
        if (!files.insert(AsciiLower(ToString(picture.Ref))).second) {
            throw std::invalid_argument("pictures " + ToString(picture.Ref) +
                                        " and another would share one file");
        }
    }
    for (const TEmbeddedPicture& picture : pictures) {
        const std::filesystem::path folder = dir / picture.Ref.WindowClass;
        // Does nothing if the folder exists, as it does from the second picture of a window class
        // on.
        std::filesystem::create_directories(folder);
        // An existing file is overwritten. If a write fails, the exception ends the export and the
        // files already written remain.
        WriteFile(folder / (picture.Ref.Name + ".bmp"),
                  reinterpret_cast<const char*>(picture.Bmp.data()), picture.Bmp.size());
    }
}

} // namespace kubrix::drawing
