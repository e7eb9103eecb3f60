/*
 * Reads XML from a device into a tree of nodes and writes such a tree back as indented bytes. Read
 * follows the reader's tokens with a stack of open elements: NodeOf makes a node, which joins the
 * innermost open element, or the document itself when none is open. As an element ends,
 * DropIndentation removes the whitespace that Write makes again. Both directions share IsContent:
 * the kinds of node that make whitespace count on reading also switch indentation off on writing.
 * Characters are checked on reading, not on writing.
 */
#include "platform/ui/qt/xml_tree.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace xml_tree {
namespace {
using Kind = Node::Kind;

// True for an empty text as well.
bool IsXmlWhitespace(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](const QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
    });
}

// An entity reference stands for text, so the spaces around it matter as they do beside words;
// comments and processing instructions do not count.
bool IsContent(const Node& node)
{
    return node.kind == Kind::Text || node.kind == Kind::CData || node.kind == Kind::Entity;
}

// Whitespace between the children of an element that holds no text is only indentation, which
// the writer makes again; within text (and as an element's whole content) it is kept.
void DropIndentation(Node& element)
{
    auto& children = element.children;
    // For "<a> <b/> </a>" both this and holdsNodes are true and b alone stays. "<a> </a>" keeps
    // its space because holdsNodes is false, and "<a>x <b/></a>" keeps all because "x " is not
    // whitespace.
    const bool onlyIndentation = std::all_of(children.begin(), children.end(), [](const Node& n) {
        return !IsContent(n) || (n.kind == Kind::Text && IsXmlWhitespace(n.text));
    });
    const bool holdsNodes =
        std::any_of(children.begin(), children.end(), [](const Node& n) { return !IsContent(n); });
    // Erasing moves the remaining siblings in memory, so this must run once no child of the
    // element is open in Read.
    if (onlyIndentation && holdsNodes)
        std::erase_if(children, [](const Node& n) { return n.kind == Kind::Text; });
}

// The characters of XML 1.0: a tab, the line ends, and every other character from the space on
// but the surrogates and U+FFFE and U+FFFF; a surrogate counts only as half of a pair.
bool IsXmlText(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 == text.size() || !QChar::isLowSurrogate(text[i + 1].unicode())) return false;
            // Steps over the low half just checked, which would be refused if met alone: D83D DE00
            // passes as one character, DE00 by itself does not.
            ++i;
        } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') ||
                   QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
            return false;
        }
    }
    return true;
}

bool IsXmlText(const Node& node)
{
    // Children are not looked at: Read calls this on a node just made, before it has any.
    return IsXmlText(node.name) && IsXmlText(node.text) &&
           std::all_of(node.attributes.begin(), node.attributes.end(),
                       [](const Attribute& a) { return IsXmlText(a.name) && IsXmlText(a.value); });
}

// The reader must stand on a token that makes a node. Read handles the document's start and end,
// errors and end tags itself, which leaves entity references to the default case.
Node NodeOf(const QXmlStreamReader& reader)
{
    switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement: {
            Node element = Node::MakeElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                // Defaults come from the document type, which is written again as it was.
                if (!attribute.isDefault())
                    element.attributes.push_back(
                        {attribute.qualifiedName().toString(), attribute.value().toString()});
            }
            return element;
        }
        case QXmlStreamReader::Characters:
            return {
                reader.isCDATA() ? Kind::CData : Kind::Text, {}, reader.text().toString(), {}, {}};
        case QXmlStreamReader::Comment:
            return {Kind::Comment, {}, reader.text().toString(), {}, {}};
        case QXmlStreamReader::ProcessingInstruction:
            return {Kind::ProcessingInstruction,
                    reader.processingInstructionTarget().toString(),
                    reader.processingInstructionData().toString(),
                    {},
                    {}};
        case QXmlStreamReader::DTD:
            return {Kind::DocumentType, {}, reader.text().toString(), {}, {}};
        default:
            return {Kind::Entity, reader.name().toString(), {}, {}, {}};
    }
}

void Write(QXmlStreamWriter& writer, const Node& node)
{
    switch (node.kind) {
        case Kind::Element: {
            writer.writeStartElement(node.name);
            for (const Attribute& attribute : node.attributes)
                writer.writeAttribute(attribute.name, attribute.value);
            // Indentation added among text would change the text.
            const bool formatting = writer.autoFormatting();
            // The setting passes down: an element inside a text-holding one finds formatting
            // already off and puts back "off" when it ends, so the whole subtree stays unindented.
            if (std::any_of(node.children.begin(), node.children.end(), IsContent))
                writer.setAutoFormatting(false);
            for (const Node& child : node.children)
                Write(writer, child);
            // The end tag goes out before the setting is restored; otherwise it could land on a
            // line of its own and add whitespace to the text.
            writer.writeEndElement();
            writer.setAutoFormatting(formatting);
            break;
        }
        case Kind::Text:
            writer.writeCharacters(node.text);
            break;
        case Kind::CData:
            writer.writeCDATA(node.text);
            break;
        case Kind::Comment:
            writer.writeComment(node.text);
            break;
        case Kind::ProcessingInstruction:
            writer.writeProcessingInstruction(node.name, node.text);
            break;
        case Kind::DocumentType:
            writer.writeDTD(node.text);
            break;
        case Kind::Entity:
            writer.writeEntityReference(node.name);
            break;
    }
}
}  // namespace

bool Node::HasAttribute(const QString& attribute) const
{
    return std::any_of(attributes.begin(), attributes.end(),
                       [&](const Attribute& a) { return a.name == attribute; });
}

// The fallback is for a missing attribute; one that is present but empty gives its empty value.
QString Node::AttributeValue(const QString& attribute, const QString& fallback) const
{
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const Attribute& a) { return a.name == attribute; });
    return found == attributes.end() ? fallback : found->value;
}

// A changed attribute keeps its place in the order and a new one goes last.
void Node::SetAttribute(const QString& attribute, const QString& value)
{
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const Attribute& a) { return a.name == attribute; });
    if (found == attributes.end())
        attributes.push_back({attribute, value});
    else
        found->value = value;
}

// With an empty attribute name the first child called tag matches, whatever it carries. A child
// lacking the attribute compares as an empty value. The reference points into children, so
// appending to that vector later can invalidate it.
Node& Node::ChildWith(const QString& tag, const QString& attribute, const QString& value)
{
    for (Node& child : children) {
        if (child.kind == Kind::Element && child.name == tag &&
            (attribute.isEmpty() || child.AttributeValue(attribute) == value))
            return child;
    }
    Node& child = children.emplace_back(MakeElement(tag));
    if (!attribute.isEmpty()) child.SetAttribute(attribute, value);
    return child;
}

// The document must hold an element, since the search result is used unchecked. Read returns no
// document without one; a Document built by hand needs its root added first.
Node& Document::Root()
{
    return *std::find_if(nodes.begin(), nodes.end(),
                         [](const Node& n) { return n.kind == Kind::Element; });
}

std::optional<Document> Read(QIODevice& device)
{
    QXmlStreamReader reader(&device);
    // Namespace declarations then arrive as ordinary attributes, where NodeOf picks them up;
    // otherwise they would be reported apart from the attributes and be lost on writing.
    reader.setNamespaceProcessing(false);
    Document document;
    // The elements open at this point, outermost first.
    std::vector<Node*> open;
    bool rooted = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartDocument:
                document.standalone = reader.isStandaloneDocument();
                break;
            // An error also ends the loop, and the check after it turns that into an empty result.
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
            case QXmlStreamReader::NoToken:
                break;
            case QXmlStreamReader::EndElement:
                DropIndentation(*open.back());
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                // Outside the root there is only whitespace, which the reader checks.
                if (open.empty()) break;
                // Checked here because text joined to the previous node below never reaches the
                // check on new nodes.
                if (!IsXmlText(reader.text())) return std::nullopt;
                // Adjacent pieces of text become one node. A CDATA section stays a node of its
                // own, so that it is written as CDATA again.
                if (Node& parent = *open.back(); !reader.isCDATA() && !parent.children.empty() &&
                                                 parent.children.back().kind == Kind::Text) {
                    parent.children.back().text += reader.text();
                    break;
                }
                [[fallthrough]];
            default: {
                // The stack does not yet count the new element: the 256th is accepted with 255
                // open, the 257th refused. The limit also bounds the recursion in Write.
                if (reader.isStartElement() && open.size() == kDeepestNesting) return std::nullopt;
                std::vector<Node>& siblings = open.empty() ? document.nodes : open.back()->children;
                // Growing this vector may move its nodes, but the pointers in open stay good: new
                // siblings are added only after the earlier ones have closed, and the open
                // ancestors lie in other vectors.
                Node& node = siblings.emplace_back(NodeOf(reader));
                if (!IsXmlText(node)) return std::nullopt;
                if (reader.isStartElement()) {
                    open.push_back(&node);
                    rooted = true;
                }
            }
        }
    }
    // Input that breaks off early is an error to the reader too, so a partly built tree is never
    // returned.
    if (reader.hasError() || !rooted) return std::nullopt;
    return document;
}

QByteArray Written(const Document& document)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    // A declaration of standalone="no" and a missing one both read as false, and both are written
    // without the word.
    if (document.standalone)
        writer.writeStartDocument("1.0", true);
    else
        writer.writeStartDocument();
    for (const Node& node : document.nodes)
        Write(writer, node);
    writer.writeEndDocument();
    return bytes;
}

}  // namespace xml_tree
