#pragma once
// An XML document held as a small tree, read without namespace processing: elements by their
// qualified names as written, attributes in their order, and every other node (text, CDATA,
// comments, processing instructions, the document type) kept as it came, so that a document
// changed and written again carries what other programs wrote into it.
#include <QIODevice>
#include <QString>

#include <optional>
#include <vector>

namespace xml_tree {

struct Attribute {
    QString name;
    QString value;
};

struct Node {
    enum class Kind { Element, Text, CData, Comment, ProcessingInstruction, DocumentType, Entity };

    Kind kind = Kind::Element;
    // The element's qualified name, the processing instruction's target, the entity's name.
    QString name;
    // The text, the comment, the processing instruction's data, the document type declaration.
    QString text;
    std::vector<Attribute> attributes;
    std::vector<Node> children;

    static Node MakeElement(QString name) { return {Kind::Element, std::move(name), {}, {}, {}}; }

    bool HasAttribute(const QString& attribute) const;
    QString AttributeValue(const QString& attribute, const QString& fallback = {}) const;
    void SetAttribute(const QString& attribute, const QString& value);
    // The first child element called tag whose attribute has value; made and appended when
    // there is none.
    Node& ChildWith(const QString& tag, const QString& attribute = {}, const QString& value = {});
};

struct Document {
    // The root element among the comments, processing instructions and document type around it.
    std::vector<Node> nodes;
    bool standalone = false;

    Node& Root();
};

// Far deeper than any list of the formats read this way nests its elements, and shallow enough
// that the indentation of a document written again stays small beside the document.
inline constexpr std::size_t kDeepestNesting = 256;

// The document on device; nothing when it is not well-formed XML, when its elements nest deeper
// than kDeepestNesting, or when it holds a character that XML does not allow (a lone half of a
// UTF-16 pair), which could not be written again as XML.
std::optional<Document> Read(QIODevice& device);

// The document as UTF-8, indented by two spaces where its elements hold no text of their own.
QByteArray Written(const Document& document);

}  // namespace xml_tree
