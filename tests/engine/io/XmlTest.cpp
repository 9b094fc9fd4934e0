/*
 * Parses small XML texts and checks navigation, writing and error messages. Nodes are handles that
 * keep their tree alive, so they can be used after the XmlDocument they came from is gone and can
 * be moved into another tree.
 */
#include "engine/io/Xml.h"

#include "engine/core/Errors.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(Xml, NodesOutliveTheirDocumentValue)
{
    const XmlNode root =
        XmlDocument::Parse("<?xml version='1.0'?><a x=''><!-- c --><b>1</b><c/><b><![CDATA[<2>]]></b></a>").Root();
    EXPECT_EQ(root.Attribute("x"), "");
    // Names are case-sensitive, and a missing attribute is told apart from the empty one above.
    EXPECT_EQ(root.Attribute("X"), std::nullopt);
    EXPECT_EQ(root.Elements("b").size(), 2u);
    // Positions count from 1 as in XPath, and CDATA text comes back with its angle brackets
    // unescaped.
    EXPECT_EQ(root.SelectSingleNode("b[2]").InnerText(), "<2>");
    EXPECT_THROW(root.Child("d").Name(), NullReferenceError);
}

TEST(Xml, WritesWhatReadsBack)
{
    const XmlDocument document;
    const XmlNode root = document.CreateElement("a");
    const XmlNode child = document.CreateElement("b");
    root.AppendChild(child);
    // The line break has to be written as a character reference, because an XML parser turns a raw
    // one inside an attribute into a space.
    child.SetAttribute("v", "\"<&\n");
    root.AppendChild(XmlDocument::Parse("<c>t</c>").Root());
    // Creating an element does not attach it, so the document still has no root.
    EXPECT_FALSE(document.Root());

    const XmlNode read = XmlDocument::Parse(root.OuterXml()).Root();
    EXPECT_EQ(read.Child("b").Attribute("v"), "\"<&\n");
    EXPECT_EQ(read.Child("c").InnerText(), "t");
}

TEST(Xml, ErrorsNameFileAndLine)
{
    // Each error lies on the second line: a wrong closing tag, a second root element and a
    // repeated attribute.
    for (const char* text : {"<a>\n<b></a>", "<a/>\n<b/>", "<a>\n<b x='1' x='2'/></a>"})
        EXPECT_THAT([&] { XmlDocument::Parse(text, "Bad.xml"); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("Bad.xml:2: ")))
            << text;
    for (const char* text : {"", "junk", "<a/>junk"})
        EXPECT_THROW(XmlDocument::Parse(text), FormatError) << text;
}
