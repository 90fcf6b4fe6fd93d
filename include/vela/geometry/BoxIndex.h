// Finds the things near a place in plan without looking at all of them.
#pragma once

#include "vela/geometry/Math.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace vela {

/// Values kept by their boxes in plan; heights are ignored. Insertions, removals and queries may alternate freely.
/// It is a few balanced trees of halving sizes, so time and memory do not depend on how large the boxes are.
/// A query files the latest insertions, so even a const index serves one thread at a time.
template <class Value>
class BoxIndex
{
public:
    /// Counts the insertions from 0.
    using Handle = std::size_t;

    /// A value with an empty box, or one that is not finite, is never found.
    Handle Insert(const Box3d& box, Value value)
    {
        const Handle handle = m_entries.size();
        m_entries.push_back({std::move(value)});
        if (!box.IsEmpty() && MathUtils::IsValid(box.GetSize().x) && MathUtils::IsValid(box.GetSize().y))
            m_unfiled.push_back({{box.GetMin().Vec2(), box.GetMax().Vec2()}, {}, handle});
        return handle;
    }

    void Remove(Handle handle) { m_entries[handle].isRemoved = true; }
    void Clear() { *this = {}; }

    /// The values whose boxes come within `tolerance` of the box along both axes, in the order of their insertion.
    std::vector<Value> Query(const Box3d& box, double tolerance = Constants::DOUBLE_EPS) const
    {
        if (box.IsEmpty())
            return {};
        FileInsertions();

        const Vector2d margin(tolerance, tolerance);
        const Rect place{box.GetMin().Vec2() - margin, box.GetMax().Vec2() + margin};
        std::vector<Handle> handles;
        for (const Tree& tree : m_trees)
            Collect(tree, place, handles);
        std::sort(handles.begin(), handles.end());

        std::vector<Value> values;
        values.reserve(handles.size());
        for (const Handle handle : handles)
            values.push_back(m_entries[handle].value);
        return values;
    }

    std::vector<Value> Query(const Vector2d& point, double tolerance = Constants::DOUBLE_EPS) const
    {
        return Query(Box3d::Create({point, 0}, {point, 0}), tolerance);
    }

private:
    struct Rect
    {
        Vector2d min;
        Vector2d max;

        Vector2d Middle() const { return min / 2 + max / 2; }
        bool Meets(const Rect& other) const
        {
            return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
        }
        void Merge(const Rect& other)
        {
            min = {std::min(min.x, other.min.x), std::min(min.y, other.min.y)};
            max = {std::max(max.x, other.max.x), std::max(max.y, other.max.y)};
        }
    };

    struct Entry
    {
        Value value;
        bool isRemoved = false;
    };

    struct Node
    {
        Rect own;
        Rect subtree;
        Handle handle;
    };

    /// The root of a run of nodes is its middle one, and the runs on either side are the subtrees.
    using Tree = std::vector<Node>;

    void FileInsertions() const
    {
        if (m_unfiled.empty())
            return;
        Tree tree = std::exchange(m_unfiled, {});
        for (; !m_trees.empty() && m_trees.back().size() < 2 * tree.size(); m_trees.pop_back())
            tree.insert(tree.end(), m_trees.back().begin(), m_trees.back().end());
        std::erase_if(tree, [&](const Node& node) { return m_entries[node.handle].isRemoved; });
        Arrange(tree);
        m_trees.push_back(std::move(tree));
    }

    static void Arrange(std::span<Node> nodes)
    {
        if (nodes.empty())
            return;
        Rect bounds = nodes.front().own;
        Rect middles{bounds.Middle(), bounds.Middle()};
        for (const Node& node : nodes) {
            bounds.Merge(node.own);
            middles.Merge({node.own.Middle(), node.own.Middle()});
        }

        const Vector2d spread = middles.max - middles.min;
        const auto axis = spread.x >= spread.y ? &Vector2d::x : &Vector2d::y;
        const std::size_t root = nodes.size() / 2;
        std::nth_element(nodes.data(), nodes.data() + root, nodes.data() + nodes.size(),
                         [axis](const Node& a, const Node& b) { return a.own.Middle().*axis < b.own.Middle().*axis; });
        nodes[root].subtree = bounds;
        Arrange(nodes.first(root));
        Arrange(nodes.subspan(root + 1));
    }

    void Collect(std::span<const Node> nodes, const Rect& place, std::vector<Handle>& handles) const
    {
        while (!nodes.empty()) {
            const std::size_t root = nodes.size() / 2;
            const Node& node = nodes[root];
            if (!node.subtree.Meets(place))
                return;
            if (node.own.Meets(place) && !m_entries[node.handle].isRemoved)
                handles.push_back(node.handle);
            Collect(nodes.first(root), place, handles);
            nodes = nodes.subspan(root + 1);
        }
    }

    std::vector<Entry> m_entries;
    mutable Tree m_unfiled;
    mutable std::vector<Tree> m_trees;
};

} // namespace vela
