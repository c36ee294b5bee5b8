/*
 * Parses an InkML document with pugixml into one InkDrawing. read() first rejects malformed XML,
 * roots other than <ink> and over-deep nesting. collectDefinitions then indexes every traceFormat,
 * context and brush that has an xml:id anywhere in the document. Only after that does walk() visit
 * children in document order, updating the current trace format and turning each <trace> into a
 * stroke through parseTrace. TraceGroup nesting is tracked on a stack of open groups, and the
 * reader keeps the fewest channels any point carried, which becomes the drawing's column count.
 */
#include "ink/InkmlReader.h"

#include <cfloat>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include <pugixml.hpp>

#include "ink/InkError.h"

namespace Vek {
namespace Tools {

namespace {

const double PI = 3.14159265358979323846;

// Strips any namespace prefix so that "inkml:trace" and "trace" match alike.
std::string localName(const pugi::xml_node& node)
{
    const char* name = node.name();
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string(colon + 1) : std::string(name);
}

struct Channel {
    std::string name;
    std::string units;
    double max = 0;
};

// Channels in value order, regular first and then intermittent, so an index from index() is also
// the position of that channel's value within a point.
struct TraceFormat {
    std::vector<Channel> regular;
    std::vector<Channel> intermittent;
    // Returns -1 when no channel has this name; the comparison is case-sensitive, so "x" does not
    // match "X".
    int index(const char* name) const
    {
        for (size_t i = 0; i < regular.size(); ++i)
            if (regular[i].name == name)
                return static_cast<int>(i);
        for (size_t i = 0; i < intermittent.size(); ++i)
            if (intermittent[i].name == name)
                return static_cast<int>(regular.size() + i);
        return -1;
    }
    const Channel& channel(int i) const
    {
        return i < static_cast<int>(regular.size()) ? regular[i] : intermittent[i - regular.size()];
    }
    size_t size() const { return regular.size() + intermittent.size(); }
};

// The format in force before any traceFormat or context is seen: X and Y only.
TraceFormat defaultFormat()
{
    TraceFormat f;
    f.regular.push_back(Channel{"X", "", 0});
    f.regular.push_back(Channel{"Y", "", 0});
    return f;
}

// Accepts both "#id" and a bare "id".
std::string idRef(const char* ref)
{
    return ref[0] == '#' ? std::string(ref + 1) : std::string(ref);
}

// Only direct children are searched, and the first truth or label annotation wins.
std::string annotationLabel(const pugi::xml_node& node)
{
    for (pugi::xml_node child : node.children()) {
        if (localName(child) != "annotation")
            continue;
        const std::string type = child.attribute("type").value();
        if (type == "truth" || type == "label")
            return child.text().get();
    }
    return std::string();
}

// Deeper documents are refused: reading walks the element tree recursively.
const int MAX_DEPTH = 256;

// Stops pugixml's traversal at the first node at depth MAX_DEPTH or deeper and remembers that node
// for the error message.
struct DepthCheck : pugi::xml_tree_walker {
    pugi::xml_node tooDeep;
    bool for_each(pugi::xml_node& node) override
    {
        if (depth() < MAX_DEPTH)
            return true;
        tooDeep = node;
        return false;
    }
};

class InkmlDocumentReader {
public:
    // Holds references to text and file, so both must outlive the reader; readInkML uses it only
    // as a temporary within one call.
    InkmlDocumentReader(const std::string& text, const std::string& file) : m_text(text), m_file(file) {}

    InkDrawing read()
    {
        pugi::xml_document doc;
        // result.offset is where pugixml stopped; a negative value is clamped to 0 before it is
        // turned into a line and column.
        const pugi::xml_parse_result result = doc.load_buffer(m_text.data(), m_text.size());
        if (!result)
            throw InkError(textPosition(m_file, m_text, static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0))),
                           std::string("malformed XML: ") + result.description());
        pugi::xml_node ink = doc.document_element();
        if (localName(ink) != "ink")
            throw InkError(m_file, "expected an InkML document (<ink>), found <" + std::string(ink.name()) + ">");
        // Checked before walk() recurses, so a deep document is refused before any reading starts.
        DepthCheck depth;
        ink.traverse(depth);
        if (depth.tooDeep)
            throw InkError(where(depth.tooDeep), "elements nested more than " + std::to_string(MAX_DEPTH) + " deep");
        m_drawing.source = m_file;
        m_drawing.label = annotationLabel(ink);
        // Definitions are gathered before walking, so a trace may refer to a context or brush that
        // is defined later in the document.
        collectDefinitions(ink);
        m_current = defaultFormat();
        // Starts at the highest count; parseTrace only ever lowers it.
        m_columns = ColumnsOrientation;
        walk(ink);
        // A drawing without a single point reports ColumnsXY rather than the untouched maximum.
        m_drawing.columns = m_anyPoint ? m_columns : ColumnsXY;
        // Styles are kept only when at least one trace had a brush.
        if (m_anyBrush)
            m_drawing.styles = m_styles;
        return m_drawing;
    }

private:
    // Gives "file:line" of a node, dropping the column; a node without a known offset gives just
    // the file name.
    std::string where(const pugi::xml_node& node) const
    {
        const ptrdiff_t offset = node.offset_debug();
        if (offset < 0)
            return m_file;
        const std::string position = textPosition(m_file, m_text, static_cast<size_t>(offset));
        return position.substr(0, position.rfind(':'));  // file:line
    }

    // Children other than channel and intermittentChannels are ignored. X and Y are required
    // because every point is built from them.
    TraceFormat parseFormat(const pugi::xml_node& node) const
    {
        TraceFormat format;
        for (pugi::xml_node child : node.children()) {
            const std::string name = localName(child);
            if (name == "channel") {
                format.regular.push_back(parseChannel(child));
            } else if (name == "intermittentChannels") {
                for (pugi::xml_node c : child.children())
                    if (localName(c) == "channel")
                        format.intermittent.push_back(parseChannel(c));
            }
        }
        if (format.index("X") < 0 || format.index("Y") < 0)
            throw InkError(where(node), "the trace format has no X and Y channels");
        return format;
    }

    Channel parseChannel(const pugi::xml_node& node) const
    {
        Channel c;
        c.name = node.attribute("name").value();
        c.units = node.attribute("units").value();
        // A missing or unreadable max becomes 0, which parseTrace treats as no scaling for
        // pressure.
        c.max = node.attribute("max").as_double(0);
        if (c.name.empty())
            throw InkError(where(node), "a channel without a name");
        return c;
    }

    // Two passes over all descendants. All traceFormats are read first, so a context's
    // traceFormatRef finds a format declared anywhere. Contexts and brushes are read second; a
    // context's contextRef sees only contexts stored earlier in document order. Duplicate ids
    // overwrite, so the last one wins.
    void collectDefinitions(const pugi::xml_node& ink)
    {
        for (pugi::xpath_node found : ink.select_nodes("//*")) {
            const pugi::xml_node node = found.node();
            const std::string name = localName(node);
            const char* id = node.attribute("xml:id").value();
            if (name == "traceFormat" && *id)
                m_formats[id] = parseFormat(node);
        }
        for (pugi::xpath_node found : ink.select_nodes("//*")) {
            const pugi::xml_node node = found.node();
            const char* id = node.attribute("xml:id").value();
            if (localName(node) == "context" && *id)
                m_contexts[id] = contextFormat(node, defaultFormat());
            if (localName(node) == "brush" && *id)
                m_brushes[id] = brushStyle(node);
        }
    }

    // A brush's width (rounded to whole units) and colour ("#RRGGBB" or "#AARRGGBB", opaque
    // when the alpha is not given); the rest of a brush is not kept.
    InkStyle brushStyle(const pugi::xml_node& brush) const
    {
        InkStyle style;
        for (pugi::xml_node property : brush.children()) {
            if (localName(property) != "brushProperty")
                continue;
            const std::string name = property.attribute("name").value();
            const char* value = property.attribute("value").value();
            char* end = nullptr;
            if (name == "width") {
                // Width must parse as a finite number within int range before it is rounded; for
                // example "2.5" rounds to 3.
                const double width = std::strtod(value, &end);
                if (end == value || !std::isfinite(width) || std::fabs(width) > INT_MAX)
                    throw InkError(where(property), "brush width \"" + std::string(value) + "\" is not a number");
                style.width = static_cast<int>(std::lround(width));
            } else if (name == "color") {
                // A '#' is required, and digits counts the hex digits after it. For example
                // "#ff0000" has 6 digits and gets alpha ff, giving 0xffff0000, while "#80ff0000"
                // has 8 and keeps its alpha 0x80.
                const size_t digits = std::strlen(value) - (value[0] == '#' ? 1 : 0);
                const unsigned long colour = value[0] == '#' ? std::strtoul(value + 1, &end, 16) : 0;
                if (value[0] != '#' || *end != '\0' || (digits != 6 && digits != 8))
                    throw InkError(where(property), "brush color \"" + std::string(value) + "\" is not #RRGGBB");
                // The 32-bit ARGB value passes through uint32_t into an int, keeping its bits even
                // when the int comes out negative.
                style.color = static_cast<int>(static_cast<uint32_t>(digits == 6 ? (0xff000000ul | colour) : colour));
            }
        }
        return style;
    }

    // The brush of a trace: its own brushRef, else the nearest enclosing element's.
    const InkStyle* brushOf(const pugi::xml_node& trace)
    {
        // Climbs from the trace through its ancestors. The first brushRef found wins, and an
        // unknown id is an error rather than a reason to keep climbing.
        for (pugi::xml_node node = trace; node; node = node.parent()) {
            const char* ref = node.attribute("brushRef").value();
            if (!*ref)
                continue;
            const auto it = m_brushes.find(idRef(ref));
            if (it == m_brushes.end())
                throw InkError(where(node), "unknown brushRef \"" + std::string(ref) + "\"");
            return &it->second;
        }
        return nullptr;
    }

    // The format a <context> sets: its own traceFormat, or the one it refers to.
    TraceFormat contextFormat(const pugi::xml_node& context, const TraceFormat& fallback) const
    {
        // Precedence is an inline traceFormat, then traceFormatRef, then contextRef. An unknown
        // contextRef quietly yields the fallback, unlike an unknown traceFormatRef.
        for (pugi::xml_node child : context.children())
            if (localName(child) == "traceFormat")
                return parseFormat(child);
        const char* formatRef = context.attribute("traceFormatRef").value();
        if (*formatRef) {
            const auto it = m_formats.find(idRef(formatRef));
            if (it == m_formats.end())
                throw InkError(where(context), "unknown traceFormatRef \"" + std::string(formatRef) + "\"");
            return it->second;
        }
        const char* contextRef = context.attribute("contextRef").value();
        if (*contextRef) {
            const auto it = m_contexts.find(idRef(contextRef));
            if (it != m_contexts.end())
                return it->second;
        }
        return fallback;
    }

    // Recurses only into traceGroup and traceView, which is the recursion MAX_DEPTH bounds. A
    // format change made inside a group stays in effect after the group ends, because m_current is
    // not restored.
    void walk(const pugi::xml_node& parent)
    {
        for (pugi::xml_node node : parent.children()) {
            const std::string name = localName(node);
            if (name == "traceFormat") {
                m_current = parseFormat(node);
            } else if (name == "context") {
                m_current = contextFormat(node, m_current);
            } else if (name == "trace") {
                addStroke(node);
            } else if (name == "traceGroup") {
                // Strokes added while this group is innermost are recorded in it.
                m_open.push_back(InkGroup{annotationLabel(node), {}});
                walk(node);
                InkGroup group = m_open.back();
                m_open.pop_back();
                // When the group closes, its strokes are appended to every group still open. An
                // unlabelled group is dropped, but its strokes have already reached the outer
                // groups.
                for (InkGroup& outer : m_open)
                    outer.strokes.insert(outer.strokes.end(), group.strokes.begin(), group.strokes.end());
                if (!group.label.empty())
                    m_drawing.groups.push_back(group);
            } else if (name == "traceView") {
                // Adds an already-read trace to the innermost open group. A reference to an
                // unknown or later trace, or a view outside any group, adds nothing.
                const auto it = m_traceIds.find(idRef(node.attribute("traceDataRef").value()));
                if (it != m_traceIds.end() && !m_open.empty())
                    m_open.back().strokes.push_back(it->second);
                walk(node);
            }
        }
    }

    void addStroke(const pugi::xml_node& trace)
    {
        // A trace's own contextRef replaces the format for this trace only; m_current is left
        // unchanged.
        TraceFormat format = m_current;
        const char* contextRef = trace.attribute("contextRef").value();
        if (*contextRef) {
            const auto it = m_contexts.find(idRef(contextRef));
            if (it == m_contexts.end())
                throw InkError(where(trace), "unknown contextRef \"" + std::string(contextRef) + "\"");
            format = it->second;
        }
        // The stroke's position in m_drawing.strokes, used in messages, as the value of m_traceIds
        // and as the entry groups refer to.
        const size_t index = m_drawing.strokes.size();
        m_drawing.strokes.push_back(parseTrace(trace, format, index));
        const InkStyle* brush = brushOf(trace);
        m_anyBrush = m_anyBrush || brush;
        // One entry per trace, a default style when it has no brush, so m_styles stays parallel to
        // the strokes.
        m_styles.push_back(brush ? *brush : InkStyle());
        // Empty traces do not set m_anyPoint.
        m_anyPoint = m_anyPoint || !m_drawing.strokes.back().empty();
        const char* id = trace.attribute("xml:id").value();
        if (*id)
            m_traceIds[id] = index;
        if (!m_open.empty())
            m_open.back().strokes.push_back(index);
    }

    InkStroke parseTrace(const pugi::xml_node& trace, const TraceFormat& format, size_t index);

    const std::string& m_text;
    const std::string& m_file;
    InkDrawing m_drawing;
    // The traceFormat definitions, by xml:id, that are filled in the first pass of
    // collectDefinitions.
    std::map<std::string, TraceFormat> m_formats;
    // The format each identified context sets, resolved once in the second pass.
    std::map<std::string, TraceFormat> m_contexts;
    // Maps a trace's xml:id to its stroke index so that a later traceView can find it.
    std::map<std::string, size_t> m_traceIds;
    std::map<std::string, InkStyle> m_brushes;
    std::vector<InkStyle> m_styles;  // one per trace; the drawing keeps them when any trace has a brush
    bool m_anyBrush = false;
    // The traceGroups being walked, innermost last.
    std::vector<InkGroup> m_open;
    // The format applied to traces that have no contextRef, changed by traceFormat and context
    // elements as walk() meets them.
    TraceFormat m_current;
    // The fewest columns any point has had so far.
    int m_columns = ColumnsOrientation;
    bool m_anyPoint = false;
};

// Angle channels are read as degrees unless their units name radians.
double angleScale(const Channel& c)
{
    return (c.units == "rad" || c.units == "radian" || c.units == "radians") ? 1.0 : PI / 180.0;
}

InkStroke InkmlDocumentReader::parseTrace(const pugi::xml_node& trace, const TraceFormat& format, size_t index)
{
    // Each channel keeps its own mode, last value and velocity across all points of this trace. A
    // mode prefix stays in effect for later points until another one replaces it.
    enum Mode { Explicit, FirstDifference, SecondDifference };
    const size_t channels = format.size();
    std::vector<Mode> modes(channels, Explicit);
    std::vector<double> last(channels, 0.0), velocity(channels, 0.0);
    std::vector<bool> seen(channels, false);

    // The trace's text is split into points on commas.
    const std::string text = trace.text().get();
    const std::string place = "trace " + std::to_string(index);
    // Messages point at the start of the offending point inside the trace's text.
    const pugi::xml_node data = trace.first_child();
    // base is the byte offset of the trace data in the document; here() adds the point's start,
    // past leading whitespace, to turn it into file:line:column.
    const ptrdiff_t base = data ? data.offset_debug() : trace.offset_debug();
    size_t currentStart = 0;
    auto here = [&]() {
        if (base < 0)
            return m_file;
        size_t skip = currentStart;
        while (skip < text.size() && std::isspace(static_cast<unsigned char>(text[skip])))
            ++skip;
        return textPosition(m_file, m_text, static_cast<size_t>(base) + skip);
    };
    InkStroke stroke;
    size_t pointStart = 0;
    // Using <= lets a point after the final comma, or an empty text, still be examined; lastPoint
    // ends the loop after it.
    while (pointStart <= text.size()) {
        size_t pointEnd = text.find(',', pointStart);
        if (pointEnd == std::string::npos)
            pointEnd = text.size();
        const std::string point = text.substr(pointStart, pointEnd - pointStart);
        const std::string pointPlace = place + ", point " + std::to_string(stroke.size());
        const bool lastPoint = pointEnd == text.size();
        currentStart = pointStart;
        pointStart = pointEnd + 1;
        // An empty point is allowed only as the last one, after a trailing comma that follows some
        // points or when the whole trace is blank. For example "1 2," ends cleanly, while "1 2,,3
        // 4" throws at point 1.
        if (point.find_first_not_of(" \t\r\n") == std::string::npos) {
            if (lastPoint && (stroke.size() > 0 || text.find(',') == std::string::npos))
                break;  // a trailing comma, or an empty trace
            throw InkError(here(), pointPlace + ": an empty point");
        }

        std::vector<double> values;
        size_t i = 0;
        // Whitespace is skipped, a mode prefix sets the mode of the next value's channel, T and F
        // are the booleans 1 and 0, and anything else must be a number.
        while (i < point.size()) {
            const char c = point[i];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            const size_t k = values.size();
            // Checked before prefixes too, so a prefix after the last channel's value is also
            // refused.
            if (k >= channels)
                throw InkError(here(), pointPlace + ": more than the " + std::to_string(channels) +
                                                 " values of its trace format");
            if (c == '!' || c == '\'' || c == '"') {
                modes[k] = c == '!' ? Explicit : (c == '\'' ? FirstDifference : SecondDifference);
                ++i;
                continue;
            }
            if (c == 'T' || c == 'F') {
                values.push_back(c == 'T' ? 1.0 : 0.0);
                ++i;
                continue;
            }
            const char* begin = point.c_str() + i;
            char* end = nullptr;
            const double v = std::strtod(begin, &end);
            // Requiring a digit, sign or dot first refuses words that strtod would take, such as
            // "inf" or "nan"; a signed infinity is caught by the finite check next.
            if (end == begin || !(std::isdigit(static_cast<unsigned char>(*begin)) || *begin == '-' || *begin == '+' ||
                                  *begin == '.'))
                throw InkError(here(), pointPlace + ": unexpected character '" + std::string(1, c) + "'");
            if (!std::isfinite(v))
                throw InkError(here(), pointPlace + ": a value is not a finite number");
            values.push_back(v);
            // Values need no separator when a sign starts the next one: "1-2" reads 1, then -2.
            i += static_cast<size_t>(end - begin);
        }
        // Regular channels are mandatory; intermittent ones may be left off the end of a point.
        if (values.size() < format.regular.size()) {
            std::string names;
            for (const Channel& ch : format.regular)
                names += (names.empty() ? "" : " ") + ch.name;
            throw InkError(here(), pointPlace + ": expected " + std::to_string(format.regular.size()) +
                                             " values (" + names + "), found " + std::to_string(values.size()));
        }
        // Differences are relative to the channel's previous value; missing intermittent
        // values keep the previous one.
        std::vector<double> current(channels);
        // An example for one channel: "10, 12, \"1" gives 10, 12, 15. The explicit 12 sets the
        // velocity to 2, and the second difference adds 1 to make 3, so 12 + 3 = 15. Likewise "10,
        // '2, 3" gives 10, 12, 15, because the first-difference mode persists.
        for (size_t k = 0; k < channels; ++k) {
            // A channel this point leaves out repeats its last value, or 0 if it was never given,
            // and keeps its mode and velocity.
            if (k >= values.size()) {
                current[k] = last[k];
                continue;
            }
            double value = values[k];
            if (modes[k] == FirstDifference) {
                velocity[k] = value;
                value = last[k] + value;
            } else if (modes[k] == SecondDifference) {
                velocity[k] += value;
                value = last[k] + velocity[k];
            } else {
                velocity[k] = seen[k] ? value - last[k] : 0.0;
            }
            // Accumulated differences can overflow even when every written value is finite.
            if (!std::isfinite(value))
                throw InkError(here(), pointPlace + ": a value is not a finite number");
            current[k] = value;
            last[k] = value;
            seen[k] = true;
        }

        InkPoint p;
        p.x = current[format.index("X")];
        p.y = current[format.index("Y")];
        // Coordinates beyond the float range are refused.
        if (std::fabs(p.x) > FLT_MAX || std::fabs(p.y) > FLT_MAX)
            throw InkError(here(), pointPlace + ": a coordinate is out of range");
        int columns = ColumnsXY;
        const int t = format.index("T");
        if (t >= 0) {
            const std::string& units = format.channel(t).units;
            // T in seconds is converted to milliseconds; any other unit is taken as it stands.
            p.t = current[t] * (units == "s" ? 1000.0 : 1.0);
            columns = ColumnsTime;
        }
        const int f = format.index("F");
        if (f >= 0) {
            const double max = format.channel(f).max;
            // With a positive max the value is divided by it, so 512 of max 1024 gives 0.5;
            // without one the raw value is kept.
            p.pressure = max > 0 ? current[f] / max : current[f];
            // Pressure raises the count only when time is present, because the counts are
            // cumulative.
            columns = columns == ColumnsTime ? ColumnsPressure : columns;
        }
        const int oe = format.index("OE"), oa = format.index("OA");
        const int otx = format.index("OTx"), oty = format.index("OTy");
        bool hasTilt = false, hasOrientation = false;
        if (oe >= 0) {
            // Elevation is measured from the surface; tilt from the perpendicular.
            p.tilt = PI / 2 - current[oe] * angleScale(format.channel(oe));
            hasTilt = true;
        } else if (otx >= 0 && oty >= 0) {
            // The combined tilt from the perpendicular is atan(hypot(tan OTx, tan OTy)); 45° on x
            // alone gives tangents 1 and 0, so the tilt is π/4. Orientation comes from these only
            // when there is no OA channel, and an upright pen with both tangents zero leaves the
            // orientation at its default while still counting as having one.
            const double tx = std::tan(current[otx] * angleScale(format.channel(otx)));
            const double ty = std::tan(current[oty] * angleScale(format.channel(oty)));
            p.tilt = std::atan(std::hypot(tx, ty));
            hasTilt = true;
            if (oa < 0 && (tx != 0 || ty != 0)) {
                p.orientation = std::atan2(tx, -ty);
                hasOrientation = true;
            } else if (oa < 0) {
                hasOrientation = true;
            }
        }
        if (oa >= 0) {
            // OA overrides any derived orientation and is wrapped into [-π, π]; for example 270°
            // becomes -π/2.
            double a = std::remainder(current[oa] * angleScale(format.channel(oa)), 2 * PI);
            p.orientation = a;
            hasOrientation = true;
        }
        // Tilt and orientation count only on top of both time and pressure.
        if (columns == ColumnsPressure && hasTilt)
            columns = hasOrientation ? ColumnsOrientation : ColumnsTilt;
        // The drawing keeps the lowest count of any point and where that count first occurred.
        if (columns < m_columns) {
            m_columns = columns;
            m_drawing.fewestColumnsAt = pointPlace;
        }
        stroke.push_back(p);
        if (lastPoint)
            break;
    }
    return stroke;
}

} // namespace

InkDrawing readInkML(const std::string& text, const std::string& file)
{
    return InkmlDocumentReader(text, file).read();
}

} // namespace Tools
} // namespace Vek
