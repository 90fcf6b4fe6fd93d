// Shapes that are stored with an element, such as imported meshes, instead of being built from its parameters.
#pragma once

#include "vela/geometry/Math.h"
#include "vela/model/Document.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace vela {

/// Polygons on shared vertices. Meshes are large and their size is not known ahead, so they never move as they grow.
struct Mesh
{
    std::deque<Vector3d> vertices;
    /// The vertices of all faces, face after face.
    std::deque<std::uint32_t> corners;
    /// For each face, where its corners end.
    std::deque<std::uint32_t> faceEnds;

    /// The space that the faces enclose; 0 unless they close up, all facing the same way.
    double GetVolume() const;
};

/// A run of faces, up to the first of the next node.
struct GraphicsNode
{
    std::wstring name;
    std::size_t firstFace = 0;
    int id = -1; ///< By which a selection tells the node; negative until one is given.
};

struct IGraphicsNodeGroup
{
    Mesh mesh;
    std::vector<GraphicsNode> nodes;
};

class IGraphicsElementShape final : public IExternalData
{
public:
    using Groups = std::vector<OwnerPtr<IGraphicsNodeGroup>>;

    static OwnerPtr<IGraphicsElementShape> Create(int renderLayer);

    explicit IGraphicsElementShape(int renderLayer) : m_renderLayer(renderLayer) {}

    /// Null is passed over.
    void AddNodeGroup(OwnerPtr<IGraphicsNodeGroup> opGroup);
    const Groups& GetNodeGroups() const { return m_groups; }
    /// Leaves the shape without faces.
    Groups TakeNodeGroups();

    ElementId GetElementId() const { return m_elementId; }
    void SetElementId(ElementId id) { m_elementId = id; }

    // These only matter to a viewer.
    int GetRenderLayer() const { return m_renderLayer; }
    int GetDisplayMode() const { return m_displayMode; }
    void SetDisplayMode(int mode) { m_displayMode = mode; }

    const Box3d& GetBox() const { return m_box; }
    void SetBox(const Box3d& box) { m_box = box; }

    /// Moves the faces and the box.
    void Transform(const Matrix4d& matrix);

    std::size_t GetFaceCount() const;
    double GetVolume() const;

private:
    Groups m_groups;
    Box3d m_box;
    ElementId m_elementId;
    int m_renderLayer;
    int m_displayMode = 1;
};

/// A handle on the shape that an element stores.
class IElementModelShape
{
public:
    /// None for a null element.
    static std::optional<IElementModelShape> Get(IElement* pElement);
    /// The element's own shape or else its type's; null when neither has one.
    static const IGraphicsElementShape* FindGraphicsShape(const IElement& element);

    /// Null when the element itself stores none.
    IGraphicsElementShape* GetGraphicsShape() const;
    /// False, and no change, for a null shape and for one whose box is empty or not finite.
    bool SetGraphicsShape(OwnerPtr<IGraphicsElementShape> opShape) const;
    /// Drops the stored shape, so that only the element's parameters count.
    void Clear() const;

private:
    explicit IElementModelShape(IElement& element) : m_element(element) {}

    IElement& m_element;
};

/// An element that is nothing but its stored shape.
class IPureGraphicsElement final : public IElement
{
public:
    /// Null without a document, and when the document refuses it. This host knows no options.
    static IPureGraphicsElement* Create(IDocument* pDocument, int options);

    explicit IPureGraphicsElement(IDocument& document);
};

} // namespace vela
