#include "host/rix/ClassFirst.h"

#include <utility>

namespace rix {

ClassFirst::ClassFirst(Store& store, std::function<Place()> locateInInput)
    : m_builder(store, [this] { return Locate(); }), m_locateInInput(std::move(locateInInput))
{}

void ClassFirst::Hold(const Token& token)
{
    if (m_isClassNext) {
        m_isClassNext = false;
        m_builder.Key("class");
        Pass(token);
        Release();
    } else if (m_depth == 0 && token.type == Token::Type::Key && token.text == "class") {
        m_isClassNext = true;
    } else {
        FollowNesting(token.type);
        m_held.push_back({token.type, std::string(token.text), token.number, Locate()});
    }
}

void ClassFirst::FollowNesting(Token::Type type)
{
    if (type == Token::Type::StartObject || type == Token::Type::StartArray) {
        // Each nested object may lie in a list.
        if (++m_depth > 2 * DeepestNesting)
            RefuseNesting();
    } else if (type == Token::Type::EndObject || type == Token::Type::EndArray) {
        if (m_depth == 0)
            throw Refusal{"an object has no \"class\"", m_held.front().place};
        --m_depth;
    }
}

// An object among the held tokens may itself be out of order. The builder's nesting limit bounds that recursion.
void ClassFirst::Release()
{
    const auto outerPlace = m_releasedPlace;
    for (const HeldToken& held : std::exchange(m_held, {})) {
        m_releasedPlace = held.place;
        Accept({held.type, held.text, held.number});
    }
    m_releasedPlace = outerPlace;
}

} // namespace rix
