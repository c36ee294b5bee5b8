// inksamples: writes the project's own sample drawings and signature sets (generated
// here, deterministically) into a folder: `inksamples samples`.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const double PI = 3.14159265358979323846;
// How much samples of one writer differ: enrolment and genuine ones, and a careless imitation.
const double GENUINE = 0.2;
const double CARELESS = 3;

// A small generator of our own so the files are the same with every standard library.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    double uniform()
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_state >> 11) / 9007199254740992.0;
    }
    double between(double a, double b) { return a + (b - a) * uniform(); }
    double normal()
    {
        const double u = std::max(uniform(), 1e-12), v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * PI * v);
    }

private:
    uint64_t m_state;
};

struct P {
    double x, y;
};
typedef std::vector<P> Path;

double round1(double v)
{
    return std::round(v * 10) / 10;
}

// Evenly spaced samples along a polyline, `count` of them.
Path resample(const Path& path, int count)
{
    std::vector<double> length(path.size(), 0);
    for (size_t i = 1; i < path.size(); ++i)
        length[i] = length[i - 1] + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    Path out;
    size_t j = 1;
    for (int k = 0; k < count; ++k) {
        const double target = length.back() * k / (count - 1);
        while (j + 1 < path.size() && length[j] < target)
            ++j;
        const double span = length[j] - length[j - 1];
        const double h = span > 0 ? (target - length[j - 1]) / span : 0;
        out.push_back(P{path[j - 1].x + h * (path[j].x - path[j - 1].x), path[j - 1].y + h * (path[j].y - path[j - 1].y)});
    }
    return out;
}

// A hand's version of an ideal path: slow wobble across the path and a little jitter.
Path handDrawn(const Path& ideal, int count, double size, Random& random)
{
    const Path even = resample(ideal, count);
    const double a1 = size * 0.012, a2 = size * 0.006;
    const double p1 = random.between(0, 2 * PI), p2 = random.between(0, 2 * PI);
    Path out;
    for (int i = 0; i < count; ++i) {
        const size_t a = static_cast<size_t>(std::max(i - 1, 0)), b = static_cast<size_t>(std::min(i + 1, count - 1));
        double nx = -(even[b].y - even[a].y), ny = even[b].x - even[a].x;
        const double n = std::hypot(nx, ny);
        if (n > 0) {
            nx /= n;
            ny /= n;
        }
        const double s = static_cast<double>(i) / count;
        const double off = a1 * std::sin(2 * PI * 1.3 * s + p1) + a2 * std::sin(2 * PI * 3.7 * s + p2) +
                           size * 0.002 * random.normal();
        out.push_back(P{even[i].x + nx * off, even[i].y + ny * off});
    }
    return out;
}

Path polygon(const std::vector<P>& corners, bool overshoot)
{
    Path p = corners;
    p.push_back(corners.front());
    if (overshoot) {
        // Closing strokes run a little past their start.
        const P a = corners[0], b = corners[1];
        p.push_back(P{a.x + 0.06 * (b.x - a.x), a.y + 0.06 * (b.y - a.y)});
    }
    return p;
}

Path ellipse(double cx, double cy, double rx, double ry, double start)
{
    Path p;
    for (int i = 0; i <= 370; ++i) {
        const double a = start + i * PI / 180;
        p.push_back(P{cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return p;
}

nlohmann::json strokeJson(const Path& path, double t0, double dt)
{
    nlohmann::json s = nlohmann::json::array();
    for (size_t i = 0; i < path.size(); ++i)
        s.push_back({round1(path[i].x), round1(path[i].y), std::round(t0 + dt * i)});
    return s;
}

struct Figure {
    std::string label;
    Path stroke;
};

std::vector<Figure> pageFigures(double ox, double oy, double scale, Random& random)
{
    auto at = [&](double x, double y) { return P{ox + x * scale, oy + y * scale}; };
    std::vector<Figure> figures;
    figures.push_back({"Circle|Ellipse", handDrawn(ellipse(ox + 150 * scale, oy + 150 * scale, 70 * scale, 70 * scale, -2.0), 200, 140 * scale, random)});
    figures.push_back({"Rect|Square", handDrawn(polygon({at(330, 90), at(560, 90), at(560, 220), at(330, 220)}, true), 200, 230 * scale, random)});
    figures.push_back({"Triangle|Triangle_Isosceles|Triangle_Equilateral", handDrawn(polygon({at(740, 70), at(840, 230), at(640, 230)}, true), 200, 200 * scale, random)});
    figures.push_back({"Line", handDrawn(Path{at(90, 420), at(300, 500)}, 200, 220 * scale, random)});
    figures.push_back({"Ellipse", handDrawn(ellipse(ox + 480 * scale, oy + 440 * scale, 110 * scale, 55 * scale, 0.5), 200, 220 * scale, random)});
    figures.push_back({"Diamond", handDrawn(polygon({at(740, 330), at(820, 440), at(740, 550), at(660, 440)}, true), 200, 220 * scale, random)});
    return figures;
}

// A diagram page: boxes joined by arrows (heads drawn in the same stroke or as a stroke of
// their own, straight and elbow), a callout, a five-pointed star and a scribble.
std::vector<Figure> diagramFigures(Random& random)
{
    std::vector<Figure> figures;
    const auto add = [&](const char* label, const Path& ideal, int count, double size) {
        figures.push_back({label, handDrawn(ideal, count, size, random)});
    };
    add("Rect", polygon({P{80, 80}, P{300, 80}, P{300, 200}, P{80, 200}}, true), 220, 220);
    add("Circle|Ellipse", ellipse(620, 140, 75, 75, -1.8), 200, 150);
    // Straight arrow, the open head drawn without lifting the pen.
    add("Arrow", Path{P{315, 140}, P{530, 140}, P{505, 125}, P{530, 140}, P{505, 155}}, 140, 215);
    add("Diamond", polygon({P{190, 330}, P{280, 420}, P{190, 510}, P{100, 420}}, true), 200, 180);
    // Downward arrow whose head is a stroke of its own.
    add("Line", Path{P{190, 215}, P{190, 318}}, 60, 100);
    add("Head", Path{P{176, 296}, P{190, 320}, P{204, 296}}, 30, 40);
    // Elbow arrow from the diamond to the circle.
    add("Elbow", Path{P{292, 420}, P{620, 420}, P{620, 228}, P{606, 252}, P{620, 228}, P{634, 252}}, 180, 330);
    // A rectangular callout in one stroke, its tail pointing down to the left from the bottom side.
    add("Rect_Callout", Path{P{790, 590}, P{990, 590}, P{990, 690}, P{880, 690}, P{830, 770}, P{840, 690}, P{790, 690}, P{790, 590}, P{802, 590}}, 240, 200);
    // A five-pointed star drawn as one outline.
    Path star;
    for (int k = 0; k <= 10; ++k) {
        const double a = -PI / 2 + k * PI / 5, r = k % 2 ? 36 : 90;
        star.push_back(P{850 + r * std::cos(a), 420 + r * std::sin(a)});
    }
    add("Star_5", star, 220, 150);
    // A scribble: a tangle of loops no shape describes.
    Path scribble;
    for (int k = 0; k <= 120; ++k) {
        const double a = k * 0.31;
        scribble.push_back(P{140 + k * 1.4 + 28 * std::cos(a * 2.3), 620 + 30 * std::sin(a * 1.7) + 12 * std::cos(a * 5.1)});
    }
    add("Scribble", scribble, 240, 200);
    return figures;
}

// Stroke styles of the diagram: width, ARGB colour, pen kind.
nlohmann::json diagramStyles(const std::vector<Figure>& figures)
{
    const int64_t black = 0xff202020, blue = 0xff1f5fbf, red = 0xffc02020;
    nlohmann::json styles = nlohmann::json::array();
    for (const Figure& f : figures) {
        const bool connector = f.label == "Arrow" || f.label == "Line" || f.label == "Head" || f.label == "Elbow";
        styles.push_back({{"width", connector ? 2 : 3}, {"color", connector ? blue : (f.label == "Scribble" ? red : black)},
                          {"pen", connector ? 1 : 0}});
    }
    return styles;
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    std::cout << "wrote " << path << "\n";
}

nlohmann::json drawingJson(const std::vector<Figure>& figures)
{
    nlohmann::json doc;
    doc["ppi"] = 160;
    doc["strokes"] = nlohmann::json::array();
    double t = 0;
    for (const Figure& f : figures) {
        doc["strokes"].push_back(strokeJson(f.stroke, t, 5));
        t += 5 * f.stroke.size() + 400;
    }
    return doc;
}

std::string inkml(const std::vector<Figure>& figures)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ink xmlns=\"http://www.w3.org/2003/InkML\">\n"
                      "  <traceFormat>\n    <channel name=\"X\" type=\"decimal\"/>\n"
                      "    <channel name=\"Y\" type=\"decimal\"/>\n    <channel name=\"T\" type=\"integer\" units=\"ms\"/>\n"
                      "  </traceFormat>\n";
    double t = 0;
    char buffer[96];
    for (const Figure& f : figures) {
        out += "  <traceGroup>\n    <annotation type=\"truth\">" + f.label + "</annotation>\n    <trace>";
        for (size_t i = 0; i < f.stroke.size(); ++i) {
            std::snprintf(buffer, sizeof(buffer), "%s%.1f %.1f %.0f", i ? ", " : "", round1(f.stroke[i].x),
                          round1(f.stroke[i].y), t + 5 * i);
            out += buffer;
        }
        t += 5 * f.stroke.size() + 400;
        out += "</trace>\n  </traceGroup>\n";
    }
    return out + "</ink>\n";
}

// One writer's signature: strokes of loops and waves along a baseline. A writer is a
// seed; every sample varies it a little in size, slant, speed and pressure.
struct Writer {
    std::vector<std::vector<double>> strokes;  // per stroke: amplitude, frequency, phase, ... sets
};

Writer makeWriter(uint64_t seed)
{
    Random random(seed);
    Writer w;
    const int strokes = 2 + static_cast<int>(random.uniform() * 2);
    for (int s = 0; s < strokes; ++s) {
        std::vector<double> p;
        p.push_back(random.between(120, 220));  // length along the baseline
        p.push_back(random.between(25, 45));    // loop height
        p.push_back(random.between(3, 6));      // loops
        p.push_back(random.between(0, 2 * PI)); // phase
        p.push_back(random.between(8, 18));     // second wave amplitude
        p.push_back(random.between(7, 12));     // second wave frequency
        p.push_back(random.between(0.6, 1.2));  // loop width
        w.strokes.push_back(p);
    }
    return w;
}

// variation: 1 for a genuine sample, larger for a careless or forged one.
nlohmann::json signatureJson(const Writer& w, Random& random, double variation)
{
    const double scale = 1 + 0.03 * variation * random.normal();
    const double slant = 0.04 * variation * random.normal();
    const double speed = 1 + 0.05 * variation * random.normal();
    nlohmann::json strokes = nlohmann::json::array();
    double x0 = 40, t = 0;
    for (const std::vector<double>& p : w.strokes) {
        const double length = p[0] * scale, height = p[1] * scale;
        const double loops = p[2] * (1 + 0.02 * variation * random.normal());
        const double phase = p[3] + 0.1 * variation * random.normal();
        const int n = static_cast<int>(length * 0.8 / speed);
        nlohmann::json stroke = nlohmann::json::array();
        for (int i = 0; i < n; ++i) {
            const double s = static_cast<double>(i) / (n - 1);
            const double a = 2 * PI * loops * s + phase;
            const double y = 100 - height * std::sin(a) - p[4] * scale * std::sin(2 * PI * p[5] * s);
            const double x = x0 + length * s + p[6] * height * 0.5 * std::cos(a) + slant * (100 - y);
            const double pressure = 0.45 + 0.25 * std::sin(PI * s) + 0.05 * std::sin(a) + 0.002 * random.normal();
            const double tilt = 0.7 + 0.05 * std::sin(PI * s) + 0.01 * random.normal();
            const double orientation = -0.6 + 0.05 * std::cos(a);
            stroke.push_back({round1(x + 0.05 * random.normal()), round1(y + 0.05 * random.normal()), std::round(t),
                              std::round(pressure * 1000) / 1000, std::round(tilt * 1000) / 1000,
                              std::round(orientation * 1000) / 1000});
            t += 10 / speed;
        }
        strokes.push_back(stroke);
        x0 += length + 20 * scale;
        t += 180;
    }
    nlohmann::json doc;
    doc["ppi"] = 160;
    doc["strokes"] = strokes;
    return doc;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: inksamples OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (const std::string& d : {dir, dir + "/shapes", dir + "/signatures"})
        mkdir(d.c_str(), 0755);

    Random random(2026);
    const std::vector<Figure> page = pageFigures(0, 0, 1, random);
    writeText(dir + "/page.json", drawingJson(page).dump() + "\n");
    writeText(dir + "/page.inkml", inkml(page));

    // Single shapes of about 200 points, and a labelled corpus of them at three sizes.
    const char* const names[] = {"circle", "rect", "triangle", "line", "ellipse", "diamond"};
    std::string corpus;
    for (int round = 0; round < 3; ++round) {
        const double scale = 0.6 + 0.4 * round;
        const std::vector<Figure> figures = pageFigures(0, 0, scale, random);
        for (size_t i = 0; i < figures.size(); ++i) {
            nlohmann::json doc = drawingJson({figures[i]});
            if (round == 1 && i < 4)
                writeText(dir + "/shapes/" + names[i] + ".json", doc.dump() + "\n");
            doc["id"] = std::string(names[i]) + "-" + std::to_string(round + 1);
            doc["label"] = figures[i].label;
            nlohmann::json line;
            line["id"] = doc["id"];
            line["label"] = doc["label"];
            line["ppi"] = doc["ppi"];
            line["strokes"] = doc["strokes"];
            corpus += line.dump() + "\n";
        }
    }
    writeText(dir + "/shapes/corpus.jsonl", corpus);

    // Two writers: five enrolment samples, two later genuine ones, and two imitations
    // of the first writer's signature by a careless hand and by the second writer.
    const Writer anna = makeWriter(11), ben = makeWriter(23);
    const std::string sig = dir + "/signatures";
    std::string annaEnrol, benEnrol;
    for (int i = 1; i <= 5; ++i) {
        annaEnrol += signatureJson(anna, random, GENUINE).dump() + "\n";
        benEnrol += signatureJson(ben, random, GENUINE).dump() + "\n";
    }
    writeText(sig + "/anna-enrol.jsonl", annaEnrol);
    writeText(sig + "/ben-enrol.jsonl", benEnrol);
    for (int i = 1; i <= 2; ++i)
        writeText(sig + "/anna-genuine-" + std::to_string(i) + ".json", signatureJson(anna, random, GENUINE).dump() + "\n");
    writeText(sig + "/anna-forgery-1.json", signatureJson(anna, random, CARELESS).dump() + "\n");
    writeText(sig + "/anna-forgery-2.json", signatureJson(ben, random, GENUINE).dump() + "\n");

    // The diagram page has its own seed, so the files above stay as they were.
    Random diagramRandom(2027);
    const std::vector<Figure> diagram = diagramFigures(diagramRandom);
    nlohmann::json diagramDoc = drawingJson(diagram);
    diagramDoc["styles"] = diagramStyles(diagram);
    writeText(dir + "/diagram.json", diagramDoc.dump() + "\n");
    return 0;
}
