/*
 * Reads insets, where a pair serves both sides: [10, 4] gives left and right 10, top and bottom 4.
 */
#include "engine/ui/Box.h"

#include "engine/base/DataNode.h"

void Read(const DataNode& node, Insets& value)
{
    const bool isPair = node.IsList() && node.Items().size() == 2;
    const Vec4 sides = isPair ? Vec4(node.As<Vec2>(), node.As<Vec2>()) : node.As<Vec4>();
    value = {sides[0], sides[1], sides[2], sides[3]};
}
