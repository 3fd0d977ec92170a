/*
 * Turns template XML into trees of plain elements, kept for as long as the asset generation lasts.
 * ReadXml and Convert give the elements as written; ExpandFile then collects the file's own
 * definitions, and Expand walks the tree, filling in values and dropping, repeating or copying
 * elements. A Scope travels down by value, so parameters set for one branch do not reach its
 * siblings. Theme definitions are read when the reader is made and are looked up after the file's
 * own.
 */
#include <algorithm>
#include <list>
#include <map>
#include <pugixml.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace tarnvale {

/// Reads template files and resolves what is shorthand in them, leaving plain elements.
class TemplateReader {
public:
    // A new generation replaces the reader, which destroys the templates the old one handed out.
    // If reading the theme throws, the old reader stays in place with its old generation, so the
    // next call tries again.
    static TemplateReader& Get() {
        static std::unique_ptr<TemplateReader> reader;
        if (!reader || reader->_generation != Assets::Generation()) reader = std::make_unique<TemplateReader>();
        return *reader;
    }

    TemplateReader() {
        for (const std::string& path : Assets::List("theme", ".xml")) {
            // Held in a local because the loop below refers to its children. The definitions are
            // stored unexpanded; their parameters and colours are filled in where they are used.
            const Element theme = *ReadAsset(path);
            for (const Element& definition : theme._children) Define(definition, _theme);
        }
    }

    // A missing file is remembered as null until the generation changes. A malformed one throws
    // before anything is stored under its key, so it is read again next time.
    const Template* Load(std::string_view path) {
        const std::string key = Assets::Normalize(path);
        if (const auto cached = _byPath.find(key); cached != _byPath.end()) return cached->second;
        const std::optional<Element> written = ReadAsset(key);
        return _byPath[key] = written ? Keep(*written) : nullptr;
    }

    const Template* Parse(std::string_view xml, std::string_view name) { return Keep(ReadXml(xml, name)); }

private:
    using Attribute = Element::Attribute;
    using Elements = std::vector<Element>;
    /// Templates, styles and colours, by tag and name.
    using Definitions = std::map<std::pair<std::string, std::string>, Element>;

    struct Scope {
        // The transparent std::less lets WithParameters look up a string_view without building a
        // string.
        std::map<std::string, std::string, std::less<>> parameters;
        const Definitions* local = nullptr;
        /// What the enclosing <use> offers to a <slot/>; emptied by the slot.
        Elements* offered = nullptr;
        // Counts the nesting of Expand calls, carried on into templates and included files, so a
        // template that uses itself ends in an error instead of exhausting the stack.
        int depth = 0;
    };

    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxRepeat = 1000;

    // Null means there is no such file. One that cannot be read is parsed as empty text, which
    // pugixml rejects, so that case throws.
    static std::optional<Element> ReadAsset(std::string_view path) {
        const auto file = Assets::Locate(path, {".xml"});
        if (!file) return std::nullopt;
        return ReadXml(ReadFile(*file).value_or(""), file->lexically_relative(Assets::Folder()).native());
    }

    static Element ReadXml(std::string_view xml, std::string_view file) {
        // Elements are visited in file order, so the lines are counted once.
        ptrdiff_t counted = 0;
        ptrdiff_t line = 1;
        // Counts just the newlines between the previous offset and this one. The clamp keeps the
        // range valid when an offset is smaller than the last or unknown (-1); the current line is
        // then given again.
        const auto place = [&](ptrdiff_t offset) {
            offset = std::clamp(offset, counted, std::ssize(xml));
            line += std::count(xml.begin() + counted, xml.begin() + offset, '\n');
            counted = offset;
            return Format("{0}:{1}", file, line);
        };
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
            throw AssetError(Format("{0}: {1}", place(result.offset), result.description()));
        }
        return Convert(document.document_element(), place, 0);
    }

    // Takes the place before going into the children, which keeps the offsets in file order as
    // `place` expects. Text and comments are left out.
    static Element Convert(const pugi::xml_node& node, const auto& place, int depth) {
        Element element;
        element._tag = node.name();
        element._place = place(node.offset_debug());
        if (depth > kMaxDepth) element.Fail("is nested too deep");
        for (const pugi::xml_attribute& attribute : node.attributes())
            Assign(element, {attribute.name(), attribute.value()});
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) element._children.push_back(Convert(child, place, depth + 1));
        }
        return element;
    }

    static bool IsDefinition(const Element& element) {
        return element._tag == "template" || element._tag == "style" || element._tag == "color";
    }

    static void Define(const Element& definition, Definitions& into) {
        if (!IsDefinition(definition)) definition.Fail("is not a template, style or color");
        if (!into.try_emplace({definition._tag, definition.String("name")}, definition).second) {
            definition.Fail(Format("defines \"{0}\" a second time", definition.String("name")));
        }
    }

    // The file's own definitions come first, so a file can replace a theme colour for itself, even
    // inside the theme templates it uses. `scope.local` is set by ExpandFile before anything is
    // expanded. `user` is the element blamed when the name is unknown.
    const Element& Definition(const char* tag, const std::string& name, const Scope& scope, const Element& user) const {
        for (const Definitions* definitions : {scope.local, &_theme}) {
            if (const auto found = definitions->find({tag, name}); found != definitions->end()) return found->second;
        }
        user.Fail(Format("there is no {0} \"{1}\"", tag, name));
    }

    // Replaces an attribute of the same name, so the last assignment wins; styles, copies and
    // <set> rely on this. The new attribute starts out unread.
    static void Assign(Element& element, const Attribute& attribute) {
        Take(element, attribute.name);
        element._attributes.push_back({attribute.name, attribute.value});
    }

    static std::optional<std::string> Take(Element& element, std::string_view name) {
        const auto at = std::ranges::find(element._attributes, name, &Attribute::name);
        if (at == element._attributes.end()) return std::nullopt;
        std::string value = std::move(at->value);
        element._attributes.erase(at);
        return value;
    }

    const Template* Keep(const Element& written) { return &_templates.emplace_back(ExpandFile(written, {})); }

    // Collects the definitions before expanding, so an element may use one that stands further
    // down. They take the place of those of an including file. `local` lives in this call, and
    // scopes point to it only while it runs.
    Element ExpandFile(const Element& written, Scope scope) {
        Definitions local;
        for (const Element& child : written._children) {
            if (IsDefinition(child)) Define(child, local);
        }
        scope.local = &local;
        return ExpandOne(written, scope);
    }

    // A root may be a <repeat> or carry an "if", so the number of results is known only after
    // expanding: a repeat of one passes, a dropped root fails.
    Element ExpandOne(const Element& written, const Scope& scope) {
        Elements result;
        Expand(written, scope, result);
        if (result.size() != 1) written.Fail("must give exactly one element");
        return std::move(result[0]);
    }

    void Expand(const Element& written, Scope scope, Elements& out) {
        if (IsDefinition(written)) return;
        if (++scope.depth > kMaxDepth) written.Fail("is nested too deep, or contains itself");
        Element element = WithValues(written, scope);
        // An absent "if" keeps the element, and so does any value but "" and "false", even "0".
        // Returning here leaves the children unexpanded, which is how a template that uses itself
        // can come to an end.
        if (const auto condition = Take(element, "if"); condition == "" || condition == "false") return;
        // Repeat gets the written element too, because its children must be expanded anew for
        // every pass.
        if (element._tag == "repeat") return Repeat(written, element, scope, out);
        // Taking the offered children empties the list, so a second <slot/> in the same copy gives
        // nothing. Where nothing encloses the file, the slot stays as an ordinary element.
        if (element._tag == "slot" && scope.offered) return Append(out, *scope.offered);

        // The children of a <use> are expanded here, with the caller's parameters, before the copy
        // is made.
        for (const Element& child : written._children) Expand(child, scope, element._children);
        const bool isCopy = element._tag == "use" || element._tag == "include";
        out.push_back(isCopy ? Copy(std::move(element), scope) : std::move(element));
    }

    static void Append(Elements& to, Elements& from) {
        std::ranges::move(from, std::back_inserter(to));
        from.clear();
    }

    /// The element without its children: styles merged under its own attributes, parameters and colours filled in.
    Element WithValues(const Element& written, const Scope& scope) const {
        Element element;
        element._tag = written._tag;
        element._place = written._place;
        const auto assign = [&](const Attribute& attribute) {
            // Parameters go first, so that a parameter may hold a colour such as "@accent".
            Assign(element, {attribute.name, WithColours(WithParameters(attribute.value, scope), scope, written)});
        };
        for (const std::string& style : Words(WithParameters(written.String("style"), scope))) {
            for (const Attribute& attribute : Definition("style", style, scope, written)._attributes) {
                // The style's own name must not become the name of the element.
                if (attribute.name != "name") assign(attribute);
            }
        }
        for (const Attribute& attribute : written._attributes) {
            if (attribute.name != "style") assign(attribute);
        }
        return element;
    }

    /// Fills "{name}" and "{name+1}"; anything else in braces, such as a label's "{0}", stays.
    static std::string WithParameters(std::string_view text, const Scope& scope) {
        std::string out;
        // With i = 2, "Flame ({i+1})" has the field "i+1", finds the parameter "i" and gives
        // "Flame (3)". The inserted text is not searched again. In a sum, a value that is no whole
        // number counts as 0.
        for (size_t open, close; (open = text.find('{')) != text.npos && (close = text.find('}', open)) != text.npos;) {
            const std::string_view field = text.substr(open + 1, close - open - 1);
            const size_t plus = field.find('+');
            const auto parameter = scope.parameters.find(field.substr(0, plus));
            out += text.substr(0, open);
            if (parameter == scope.parameters.end()) {
                out += text.substr(open, close - open + 1);
            } else if (plus == field.npos) {
                out += parameter->second;
            } else {
                out += ToText(int64_t{ParseNumber<int>(parameter->second).value_or(0)} +
                              ParseNumber<int>(field.substr(plus + 1)).value_or(0));
            }
            text.remove_prefix(close + 1);
        }
        return out += text;
    }

    /// A value that starts with "@" is a list of theme colours.
    std::string WithColours(std::string value, const Scope& scope, const Element& user) const {
        if (!value.starts_with('@')) return value;
        std::vector<std::string> words = Words(value);
        for (std::string& word : words) {
            // Words without "@" stay as they are, so "@accent #000" changes its first word alone.
            // The colour's value is used as written, with no second lookup.
            if (word.starts_with('@')) word = Definition("color", word.substr(1), scope, user).String("value");
        }
        return Join(words, " ");
    }

    void Repeat(const Element& written, const Element& values, Scope scope, Elements& out) {
        const std::vector<std::string> items = Split(values.String("each"), '|');
        const int count = values.Has("each") ? static_cast<int>(items.size()) : values.Int("count");
        const int from = values.Int("from");
        const std::string counter = values.String("as", "i");
        // Must come after the reads above, since it refuses attributes that are still unread.
        values.RejectUnread();
        if (count > kMaxRepeat) values.Fail("repeats too often");
        for (int i = 0; i < count; ++i) {
            // From 1 with a count of 3, the counter runs 1, 2, 3. A count below 1 gives nothing.
            scope.parameters[counter] = ToText(int64_t{from} + i);
            if (values.Has("each")) scope.parameters["item"] = items[i];
            for (const Element& child : written._children) Expand(child, scope, out);
        }
    }

    /// Resolves a <use> or <include>. Attributes that are no parameters go to the copy's root, and its children go to
    /// the <slot/> or else under the root; then each <set path> changes, or adds to, a node inside the copy.
    Element Copy(Element use, const Scope& outer) {
        Elements offered;
        Elements changes;
        for (Element& child : use._children) (child._tag == "set" ? changes : offered).push_back(std::move(child));
        // Starts without the caller's parameters: a template sees those it declares, and an
        // included file sees none.
        Scope scope{.local = outer.local, .offered = &offered, .depth = outer.depth};
        Element copy = use._tag == "use" ? CopyTemplate(use, scope) : CopyFile(use, scope);
        // The order matters from here on. CopyTemplate or CopyFile has already taken its own
        // attributes out of `use`, the slots have taken their children, and the changes come last
        // so that their paths can also reach the children just added.
        for (const Attribute& attribute : use._attributes) Assign(copy, attribute);
        Append(copy._children, offered);
        for (Element& change : changes) {
            Element& target = Descend(copy, Take(change, "path").value_or(""), change);
            for (const Attribute& attribute : change._attributes) Assign(target, attribute);
            Append(target._children, change._children);
        }
        return copy;
    }

    Element CopyTemplate(Element& use, Scope& scope) {
        const Element& definition = Definition("template", Take(use, "template").value_or(""), scope, use);
        if (definition._children.size() != 1) definition.Fail("needs exactly one root element");
        for (const Attribute& parameter : definition._attributes) {
            if (parameter.name == "name") continue;
            // What the <use> gives is taken out of it, so it does not also end up on the copy's
            // root. Otherwise the default from the definition applies.
            scope.parameters[parameter.name] = Take(use, parameter.name).value_or(parameter.value);
        }
        Element copy = ExpandOne(definition._children[0], scope);
        // Messages about the root then point to the <use>; elements below it keep their places in
        // the template.
        copy._place = use._place;
        return copy;
    }

    Element CopyFile(Element& include, const Scope& scope) {
        const std::string path = Take(include, "file").value_or("");
        const std::optional<Element> written = ReadAsset(path);
        if (!written) include.Fail(Format("there is no file \"{0}\"", path));
        // Expanded afresh for every <include>, because the result depends on the children offered
        // to its slots.
        return ExpandFile(*written, scope);
    }

    // Goes down one child per step, taking the first that fits. A child without a name answers to
    // its tag, so "Arm/Light" finds an unnamed <Light> under "Arm". The reference holds until a
    // child list on the way is changed.
    static Element& Descend(Element& root, const std::string& path, const Element& user) {
        Element* at = &root;
        for (const std::string& name : Split(path, '/')) {
            const auto named = [&](const Element& child) { return child.String("name", child._tag) == name; };
            const auto child = std::ranges::find_if(at->_children, named);
            if (child == at->_children.end()) user.Fail(Format("finds nothing at \"{0}\"", path));
            at = &*child;
        }
        return *at;
    }

    // Set before the constructor's body reads the theme, so a change of generation during the
    // reading is noticed by the next Get.
    const int _generation = Assets::Generation();
    Definitions _theme;
    // A list, because its elements keep their addresses as it grows; `_byPath` and the callers
    // hold pointers into it.
    std::list<Element> _templates;
    std::map<std::string, const Template*> _byPath;
};

const Template* LoadTemplate(std::string_view path) {
    return TemplateReader::Get().Load(path);
}

const Template* ParseTemplate(std::string_view xml, std::string_view name) {
    return TemplateReader::Get().Parse(xml, name);
}

}  // namespace tarnvale
