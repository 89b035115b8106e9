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
    if (r.mesh) {
        const Mesh& m = *r.mesh;
        // What the viewer relies on: whole triangles, a normal per corner, finite numbers.
        if (m.positions.size() % 3 != 0 || m.normals.size() != m.positions.size() || !r.error.isEmpty())
            std::abort();
        for (const QVector3D& p : m.positions)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || !std::isfinite(p.z()))
                std::abort();
    } else if (!r.error.contains(QStringLiteral("fuzz.stl"))) {
        std::abort();
    }
    return 0;
}
