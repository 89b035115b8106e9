// libFuzzer target for the model-file reader: any bytes must give a mesh or an error, never a
// crash, a hang or an allocation the file's size does not justify.

#include "stlreader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const StlLoad r = parseStl(reinterpret_cast<const char*>(data), size, QStringLiteral("fuzz.stl"));
    if (r) {
        const Mesh& m = r.value();
        // What the viewer relies on: whole triangles, a normal per corner, finite numbers (a
        // non-finite normal in the file is replaced), and no memory held beyond the mesh.
        if (m.positions.size() % 3 != 0 || m.normals.size() != m.positions.size()
            || m.positions.capacity() != m.positions.size() || m.normals.capacity() != m.normals.size())
            std::abort();
        auto finite = [](const QVector3D& v) {
            return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
        };
        for (std::size_t i = 0; i < m.positions.size(); ++i)
            if (!finite(m.positions[i]) || !finite(m.normals[i]))
                std::abort();
    } else if (!r.failure().text.contains(QStringLiteral("fuzz.stl"))) {
        std::abort();
    }
    return 0;
}
