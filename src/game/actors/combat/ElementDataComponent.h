// An actor's element. It can change during a battle, and is its definition's again at the next spawn.
#pragma once

#include "game/actors/core/DataComponent.h"
#include "game/data/actors/AttributeSet.h"

namespace glimmets
{

class Element;
class ElementDataComponent;

class ElementAttributeSet : public AttributeSet<ElementDataComponent>
{
public:
    std::string originalElement;

private:
    void Map(const XmlFields& xml) override { xml.Optional("element", originalElement); }
};

class ElementDataComponent : public XmlDataComponent<ElementAttributeSet>
{
public:
    const std::string& GetElement() const { return element; }
    // Null when the tag names no element.
    const Element* ElementObject() const;
    bool ElementHasChanged() const { return element != initialElement; }

    void SetInitialElement(const std::string& tag) { element = initialElement = tag; }
    void SetElement(const std::string& newElement, bool changeAppearance);
    void ResetElement() { SetElement(initialElement, appearanceHasChanged); }

private:
    void OnLoad() override { SetInitialElement(Xml().originalElement); }
    void OnInitialize() override;
    void OnShutdown() override { initialElement = Xml().originalElement; }

    std::string element;
    std::string initialElement;
    bool appearanceHasChanged = false;
};

} // namespace glimmets
