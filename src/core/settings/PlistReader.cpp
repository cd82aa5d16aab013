/*
 * Parses XML property lists into Value trees with QXmlStreamReader. PlistParser walks the document
 * recursively: document expects one plist element holding exactly one value, and value dispatches
 * on the element name. dictionary and array recurse, each leaving the reader on its own closing
 * tag. Any stray text, unknown element, bad number or base64, too deep nesting or XML error makes
 * the whole parse give nothing. readFile caps the file size before handing the bytes to parse.
 */
#include "settings/PlistReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <utility>
#include <vector>

namespace hallwise {

namespace {

// Walks the element tree of one property list; any unexpected element or text fails the whole read.
class PlistParser {
public:
    explicit PlistParser(const QByteArray& xml)
        : m_xml(xml) {}

    std::optional<Value> document() {
        // The first element must be plist; its attributes are not looked at.
        if (!nextElement() || m_xml.name() != u"plist")
            return std::nullopt;
        if (!nextElement())
            return std::nullopt;
        auto root = value(0);
        if (!root || nextElement() || m_xml.tokenType() != QXmlStreamReader::EndElement)
            return std::nullopt; // exactly one value inside <plist>
        // Reads out the rest of the document, so junk after the closing plist tag or broken XML
        // still sets the error checked next.
        while (!m_xml.atEnd() && m_xml.readNext() != QXmlStreamReader::Invalid) {
        }
        if (m_xml.hasError())
            return std::nullopt;
        return root;
    }

private:
    // Moves to the next start element; false at an end element or on an error (only blanks between).
    bool nextElement() {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::Invalid:
                return false;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    return false;
                break;
            default:
                break;
            }
        }
        return false;
    }

    // The value at the current start element; afterwards the reader stands on its end element.
    std::optional<Value> value(int depth) {
        const auto name = m_xml.name();
        if (name == u"dict" || name == u"array") {
            // Containers are counted from 0 at the root, so at most maxDepth nested dict or array
            // levels are accepted and one more gives nothing.
            if (depth >= PlistReader::maxDepth)
                return std::nullopt;
            return name == u"dict" ? dictionary(depth + 1) : array(depth + 1);
        }
        if (name == u"true" || name == u"false") {
            const bool flag = name == u"true";
            // true and false must be empty elements; text inside or a child element fails.
            if (!m_xml.readElementText().isEmpty() || m_xml.hasError())
                return std::nullopt;
            return Value(flag);
        }
        const bool known =
            name == u"string" || name == u"integer" || name == u"real" || name == u"data" || name == u"date";
        if (!known)
            return std::nullopt;
        const QString kind = name.toString();
        const QString text = m_xml.readElementText();
        if (m_xml.hasError())
            return std::nullopt;
        return scalar(kind, text);
    }

    static std::optional<Value> scalar(const QString& kind, const QString& text) {
        if (kind == u"string" || kind == u"date")
            return Value(text.toStdString());
        if (kind == u"data") {
            // simplified followed by removing spaces strips all whitespace, so line-wrapped base64
            // decodes; any other invalid character aborts the decode.
            auto decoded = QByteArray::fromBase64Encoding(text.simplified().remove(u' ').toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return std::nullopt;
            return Value(Bytes{decoded.decoded.toStdString()});
        }
        Decimal number(text.trimmed().toStdString());
        const bool integral = kind == u"integer";
        // Both integer and real must be well-formed decimals, and an integer must also convert
        // through toInteger.
        if (!number.isWellFormed() || (integral && !number.toInteger()))
            return std::nullopt;
        return Value(std::move(number));
    }

    // A repeated key takes its last value, in linear time also for hostile lists.
    std::optional<Value> dictionary(int depth) {
        std::vector<Dictionary::Entry> entries;
        while (nextElement()) {
            if (m_xml.name() != u"key")
                return std::nullopt;
            std::string key = m_xml.readElementText().toStdString();
            // Each key must be followed directly by its value element, so a key as the last child
            // of a dict fails.
            if (m_xml.hasError() || !nextElement())
                return std::nullopt;
            auto element = value(depth);
            if (!element)
                return std::nullopt;
            entries.emplace_back(std::move(key), std::move(*element));
        }
        // The loop stops at any end element or error, so this confirms the reader stopped on this
        // dict's own closing tag.
        if (!closes(u"dict"))
            return std::nullopt;
        return Value(Dictionary::fromEntries(std::move(entries)));
    }

    std::optional<Value> array(int depth) {
        Array elements;
        while (nextElement()) {
            auto element = value(depth);
            if (!element)
                return std::nullopt;
            elements.push_back(std::move(*element));
        }
        return closes(u"array") ? std::optional<Value>(Value(std::move(elements))) : std::nullopt;
    }

    bool closes(QStringView name) const {
        return !m_xml.hasError() && m_xml.tokenType() == QXmlStreamReader::EndElement && m_xml.name() == name;
    }

    QXmlStreamReader m_xml;
};

} // namespace

std::optional<Value> PlistReader::readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return std::nullopt;
    // Reading at most one byte past the limit catches a file that grew after the size check.
    const QByteArray xml = file.read(maxFileSize + 1);
    if (xml.size() > maxFileSize)
        return std::nullopt;
    return parse(std::string_view(xml.constData(), static_cast<std::size_t>(xml.size())));
}

std::optional<Value> PlistReader::parse(std::string_view xml) {
    return PlistParser(QByteArray(xml.data(), static_cast<qsizetype>(xml.size()))).document();
}

} // namespace hallwise
