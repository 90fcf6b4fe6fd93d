/*
 * Attaches graphics shapes to elements as external data under one fixed name, and works out their
 * face counts and volumes. A shape is a list of node groups with meshes, plus a box that is kept
 * separately. An element without its own shape falls back to that of its type. Volume is summed
 * group by group, and a mesh counts only if its edge hashes show it to be closed.
 */
#include "vela/model/ModelShape.h"

#include <bit>
#include <utility>

namespace vela {
namespace {

constexpr std::wstring_view ShapeName = L"GraphicsShape";

std::uint64_t Mix(std::uint64_t bits)
{
    // Each step can be undone, so distinct inputs give distinct results. Zero maps to zero; by
    // starting from 1, HashOf keeps the origin from hashing to 0.
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// By place, since files often repeat a vertex for each of its faces. Adding zero clears a negative zero.
std::uint64_t HashOf(const Vector3d& point)
{
    std::uint64_t hash = 1;
    for (const double coordinate : {point.x, point.y, point.z})
        hash = Mix(hash + std::bit_cast<std::uint64_t>(coordinate + 0.0));
    return hash;
}

// Cancels against that of the same edge run the other way, so the edges of a closed mesh sum to zero.
std::uint64_t HashOfEdge(const Vector3d& start, const Vector3d& end)
{
    const std::uint64_t from = HashOf(start), to = HashOf(end);
    // Mixing one end before adding the other makes the direction count. Unsigned arithmetic wraps,
    // so opposite edges cancel exactly.
    return Mix(Mix(from) + to) - Mix(Mix(to) + from);
}

const IGraphicsElementShape* FindOwnShape(const IElement* pElement)
{
    return pElement ? pElement->GetExternalDataComponent()->GetExternalData<IGraphicsElementShape>(ShapeName) : nullptr;
}

Box3d Transformed(const Box3d& box, const Matrix4d& matrix)
{
    const Vector3d low = box.GetMin(), high = box.GetMax();
    // The result encloses the moved corners and can be larger than the contents need: a unit
    // square turned by 45 degrees gets sides of 1.414, and turned once more, sides of 2.
    Box3d result;
    for (const double x : {low.x, high.x})
        for (const double y : {low.y, high.y})
            for (const double z : {low.z, high.z})
                result.MergePoint(matrix.TransformPoint({x, y, z}));
    return result;
}

} // namespace

double Mesh::GetVolume() const
{
    double sixVolumes = 0;
    std::uint64_t openEdges = 0;
    std::uint32_t first = 0;
    // faceEnds tells where each face stops in corners: ends of 4 and 8 mean corners 0 to 3 and 4
    // to 7.
    for (const std::uint32_t end : faceEnds) {
        // Measuring from a point of the mesh keeps the digits of one that lies far from the origin.
        const Vector3d& apex = vertices[corners.front()];
        const Vector3d fan = vertices[corners[first]] - apex;
        for (std::uint32_t corner = first; corner < end; ++corner) {
            const Vector3d& from = vertices[corners[corner]];
            const Vector3d& to = vertices[corners[corner + 1 == end ? first : corner + 1]];
            // This is six times the signed volume of the tetrahedron from apex over the triangle
            // of the face's first corner, from and to.
            sixVolumes += fan.Dot((from - apex).Cross(to - apex));
            openEdges += HashOfEdge(from, to);
        }
        first = end;
    }
    // Faces wound inward give a negative sum, hence the absolute value; a cube of side 2 sums to
    // 48 in size and gives 8. An open mesh, or one whose neighbouring faces are wound against each
    // other, leaves edges uncancelled and gives 0.
    return openEdges == 0 ? std::abs(sixVolumes) / 6 : 0;
}

OwnerPtr<IGraphicsElementShape> IGraphicsElementShape::Create(int renderLayer)
{
    return std::make_unique<IGraphicsElementShape>(renderLayer);
}

void IGraphicsElementShape::AddNodeGroup(OwnerPtr<IGraphicsNodeGroup> opGroup)
{
    // m_box is not extended here, yet SetGraphicsShape refuses a shape whose box is empty.
    if (opGroup)
        m_groups.push_back(std::move(opGroup));
}

IGraphicsElementShape::Groups IGraphicsElementShape::TakeNodeGroups()
{
    return std::exchange(m_groups, {});
}

void IGraphicsElementShape::Transform(const Matrix4d& matrix)
{
    for (const auto& opGroup : m_groups) {
        for (Vector3d& vertex : opGroup->mesh.vertices)
            vertex = matrix.TransformPoint(vertex);
    }
    if (!m_box.IsEmpty())
        m_box = Transformed(m_box, matrix);
}

std::size_t IGraphicsElementShape::GetFaceCount() const
{
    std::size_t count = 0;
    for (const auto& opGroup : m_groups)
        count += opGroup->mesh.faceEnds.size();
    return count;
}

double IGraphicsElementShape::GetVolume() const
{
    double volume = 0;
    for (const auto& opGroup : m_groups)
        volume += opGroup->mesh.GetVolume();
    return volume;
}

std::optional<IElementModelShape> IElementModelShape::Get(IElement* pElement)
{
    return pElement ? std::optional(IElementModelShape(*pElement)) : std::nullopt;
}

const IGraphicsElementShape* IElementModelShape::FindGraphicsShape(const IElement& element)
{
    const auto* pShape = FindOwnShape(&element);
    return pShape ? pShape : FindOwnShape(element.GetType());
}

IGraphicsElementShape* IElementModelShape::GetGraphicsShape() const
{
    return m_element.GetExternalDataComponent()->GetExternalData<IGraphicsElementShape>(ShapeName);
}

bool IElementModelShape::SetGraphicsShape(OwnerPtr<IGraphicsElementShape> opShape) const
{
    // A refused shape is destroyed on return, and the element keeps the one it had.
    if (!opShape || opShape->GetBox().IsEmpty() || !MathUtils::IsValid(opShape->GetBox().GetSize().SquaredLength()))
        return false;
    m_element.GetExternalDataComponent()->SetExternalData(ShapeName, std::move(opShape));
    return true;
}

void IElementModelShape::Clear() const
{
    m_element.GetExternalDataComponent()->SetExternalData(ShapeName, nullptr);
}

IPureGraphicsElement* IPureGraphicsElement::Create(IDocument* pDocument, int /*options*/)
{
    return pDocument ? pDocument->AddElement<IPureGraphicsElement>() : nullptr;
}

IPureGraphicsElement::IPureGraphicsElement(IDocument& document)
    : IElement(document, ElementKind::Other, UniIdentity::InvalidUid, {})
{}

} // namespace vela
