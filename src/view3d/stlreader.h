#pragma once
// Reading the joint's model files: STL, ASCII or binary, told apart by content and size.

#include "mesh.h"
#include "outcome.h"

#include <QString>

#include <cstdint>
#include <optional>

class QIODevice;

/// The outcome of a load: a mesh, or a failure whose text (naming the file) is for the user:
/// Missing or Unreadable for a file that cannot be opened (the system's words as the detail),
/// Unreadable for one that is no model the joint can show.
using StlLoad = Outcome<Mesh>;

/// Limits above which a file is refused before anything is allocated for it.
inline constexpr std::uint64_t kStlMaxTriangles = 50'000'000;
inline constexpr std::int64_t kStlMaxBytes = std::int64_t(2) << 30; // 2 GiB

/// Parses STL bytes already in memory. fileName only appears in the error texts.
StlLoad parseStl(const char* data, std::size_t size, const QString& fileName);

/// Reads the whole device (open for reading) and parses it. A binary file is one whose size is
/// 84 + 50 x (the count at byte 80), even when its header begins with "solid", or one whose count's
/// facets fit its size with fewer than 50 bytes or only NUL bytes and blanks after them. A file
/// beginning with "solid" (after a UTF-8 byte-order mark and blanks) is read as ASCII first, word by
/// word (any line ends, several facets on a line, "end solid", NUL padding after the end), and as
/// binary when that fails and its count fits. Numbers are read as strtof reads them; one below the
/// smallest float is 0. Zero or non-finite normals are replaced by the facet's normal by the
/// right-hand rule. Refused, with an error naming fileName (and the line for ASCII): an unreadable,
/// empty, truncated or inconsistent file, a non-finite or out-of-range corner, more than
/// kStlMaxTriangles triangles or more than kStlMaxBytes bytes; a file of another kind (text without
/// "solid", a picture, a count no file within the limits holds) is "не является файлом STL".
/// The mesh holds no spare capacity.
StlLoad readStl(QIODevice& dev, const QString& fileName);

/// Opens path and reads it with readStl; a file that cannot be opened gives
/// "Не удалось открыть файл модели "<path>"."
StlLoad loadStlFile(const QString& path);
