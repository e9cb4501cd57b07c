#include "platform/ui/Resource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/base/ScopedValue.h"
#include "platform/text/TextHash.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

namespace vorda::ui {
namespace {

// ---- Parsing

struct Token {
    enum class Kind { End, Identifier, Text, Number, Symbol };
    Kind kind = Kind::End;
    std::string text;
    int line = 1;
};

class Lexer {
public:
    Lexer(std::string_view name, std::string_view text) : name_(name), text_(text) {}

    Token Next()
    {
        SkipBlanks();
        Token t;
        t.line = line_;
        if (pos_ >= text_.size()) return t;
        const char c = text_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            t.kind = Token::Kind::Identifier;
            while (pos_ < text_.size() &&
                   (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_' || text_[pos_] == '.'))
                t.text += text_[pos_++];
        } else if (c == '\'' || c == '#') {
            t.kind = Token::Kind::Text;
            t.text = ReadText();
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '$' ||
                   (c == '-' && pos_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_ + 1])))) {
            t.kind = Token::Kind::Number;
            t.text += text_[pos_++];
            while (pos_ < text_.size() &&
                   (std::isxdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
                t.text += text_[pos_++];
        } else {
            t.kind = Token::Kind::Symbol;
            t.text = std::string(1, text_[pos_++]);
        }
        return t;
    }

    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw EResourceError(std::string(name_) + ":" + std::to_string(line) + ": " + message);
    }

private:
    void SkipBlanks()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') ++line_;
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    // 'text' with '' for a quote, and #13 character codes, run together as in Pascal.
    std::string ReadText()
    {
        std::string out;
        const int startLine = line_;
        while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
            if (text_[pos_] == '#') {
                ++pos_;
                std::string digits;
                while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
                    digits += text_[pos_++];
                if (digits.empty()) Fail(line_, "a character code needs digits after #");
                text::AppendCodePoint(out, static_cast<char32_t>(std::stoul(digits)));
                continue;
            }
            ++pos_;
            for (;;) {
                if (pos_ >= text_.size() || text_[pos_] == '\n') Fail(startLine, "unterminated text");
                if (text_[pos_] == '\'') {
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        out += '\'';
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                out += text_[pos_++];
            }
        }
        return out;
    }

    std::string_view name_;
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    Parser(std::string_view name, std::string_view text) : lexer_(name, text) { Advance(); }

    ResourceObject ParseRoot()
    {
        ResourceObject root = ParseObject();
        if (current_.kind != Token::Kind::End) Fail("text after the root object's end");
        return root;
    }

private:
    void Advance() { current_ = lexer_.Next(); }
    [[noreturn]] void Fail(const std::string& message) const { lexer_.Fail(current_.line, message); }
    bool IsWord(std::string_view word) const
    {
        return current_.kind == Token::Kind::Identifier && text::EqualsIgnoringAsciiCase(current_.text, word);
    }
    bool IsSymbol(char c) const { return current_.kind == Token::Kind::Symbol && current_.text[0] == c; }
    void Expect(char c)
    {
        if (!IsSymbol(c)) Fail(std::string("expected '") + c + "', found '" + current_.text + "'");
        Advance();
    }
    std::string ExpectIdentifier(const char* what)
    {
        if (current_.kind != Token::Kind::Identifier)
            Fail(std::string("expected ") + what + ", found '" + current_.text + "'");
        std::string out = current_.text;
        Advance();
        return out;
    }

    ResourceObject ParseObject()
    {
        ResourceObject object;
        object.line = current_.line;
        if (IsWord("inherited"))
            object.inherited = true;
        else if (!IsWord("object"))
            Fail("expected 'object' or 'inherited', found '" + current_.text + "'");
        Advance();
        object.name = ExpectIdentifier("an object name");
        if (IsSymbol(':')) {
            Advance();
            object.className = ExpectIdentifier("a class name");
        } else if (!object.inherited) {
            Fail("object '" + object.name + "' needs ': ClassName'");
        }
        for (;;) {
            if (current_.kind == Token::Kind::End)
                lexer_.Fail(object.line, "object '" + object.name + "' has no 'end'");
            if (IsWord("end")) {
                Advance();
                return object;
            }
            if (IsWord("object") || IsWord("inherited")) {
                object.children.push_back(ParseObject());
                continue;
            }
            ResourceProperty property;
            property.line = current_.line;
            property.path = ExpectIdentifier("a property name");
            Expect('=');
            property.value = ParseValue();
            object.properties.push_back(std::move(property));
        }
    }

    PropertyValue ParseValue()
    {
        PropertyValue value = ParseTerm();
        while (IsSymbol('+')) {
            Advance();
            PropertyValue more = ParseTerm();
            if (value.kind != PropertyValue::Kind::Text || more.kind != PropertyValue::Kind::Text)
                Fail("'+' joins texts only");
            value.text += more.text;
        }
        return value;
    }

    PropertyValue ParseTerm()
    {
        PropertyValue value;
        switch (current_.kind) {
            case Token::Kind::Text:
                value = PropertyValue::Of(current_.text);
                Advance();
                return value;
            case Token::Kind::Identifier:
                value.kind = PropertyValue::Kind::Identifier;
                value.text = current_.text;
                Advance();
                return value;
            case Token::Kind::Number:
                value.kind = PropertyValue::Kind::Number;
                value.text = current_.text;
                value.number = current_.text[0] == '$' ? double(std::strtoll(current_.text.c_str() + 1, nullptr, 16))
                                                       : std::strtod(current_.text.c_str(), nullptr);
                Advance();
                return value;
            case Token::Kind::Symbol:
                if (IsSymbol('(')) return ParseList();
                if (IsSymbol('[')) return ParseSet();
                break;
            case Token::Kind::End:
                break;
        }
        Fail("expected a value, found '" + current_.text + "'");
    }

    PropertyValue ParseList()
    {
        PropertyValue list;
        list.kind = PropertyValue::Kind::List;
        Expect('(');
        while (!IsSymbol(')')) {
            if (current_.kind == Token::Kind::End) Fail("unterminated list");
            list.items.push_back(ParseValue());
        }
        Advance();
        return list;
    }

    PropertyValue ParseSet()
    {
        PropertyValue set;
        set.kind = PropertyValue::Kind::Set;
        Expect('[');
        while (!IsSymbol(']')) {
            PropertyValue item;
            item.kind = PropertyValue::Kind::Identifier;
            item.text = ExpectIdentifier("a set member");
            set.items.push_back(std::move(item));
            if (IsSymbol(','))
                Advance();
            else if (!IsSymbol(']'))
                Fail("expected ',' or ']'");
        }
        Advance();
        return set;
    }

    Lexer lexer_;
    Token current_;
};

// ---- Reading a tree onto its root

// A reference to resolve once the whole tree is read: the component's property, its value in the
// parsed tree (kept for the process) and the resource it came from.
struct Fixup {
    Component* component;
    const PropertyInfo* property;
    const ResourceProperty* value;
    std::string_view resource;
    int block;  // the compiled block that makes the target, or none (CompiledResources::kNone)
    const std::string& Target() const { return value->value.text; }
    std::string Where() const { return std::string(resource) + ":" + std::to_string(value->line); }
};

// A form is created again and again from the same resource text, so each text is parsed once per
// process (by its content: a library loaded again may hold another text at the same address).
const ResourceObject& ParsedResource(const std::string& name, std::string_view text)
{
    static std::mutex mutex;
    static text::TextMap<ResourceObject> parsed;
    std::lock_guard lock(mutex);
    if (const auto it = parsed.find(text); it != parsed.end()) return it->second;
    return parsed.try_emplace(std::string(text), ParseResource(name, text)).first->second;
}

}  // namespace

// A class's resources with their names resolved once: each block's class and parent, each
// property's setter, each event's slot and handler. Every creation of one of the class's forms
// then runs the blocks in reading order without looking a name up. A block whose component is
// made by the class's own code, or turns out of another class than the one resolved, has its
// properties resolved at that creation, as the text is read.
struct CompiledResources {
    static constexpr int kNone = -1;
    struct Property {
        const ResourceProperty* source = nullptr;
        const PropertyInfo* property = nullptr;  // a value or a reference; else an event
        const EventInfo* event = nullptr;
        const HandlerTable::Handler* handler = nullptr;  // none: `= nil` clears the event
        // The value converted, where the property converts ahead.
        PreparedSetter prepared;
        // A reference: the block that makes the component it names.
        int target = kNone;
    };
    struct Object {
        const ResourceObject* source = nullptr;
        std::size_t resource = 0;               // its resource in the table
        int parent = kNone;                     // the block it is nested in; none: a resource's root
        const ClassInfo* create = nullptr;      // an "object" block: the class it creates
        int madeBy = kNone;                     // an "inherited" block: the block that created it
        const ClassInfo* resolvedOn = nullptr;  // the class its properties were resolved on
        std::size_t nameHash = 0;               // of its name, for the root's index of names
        std::vector<Property> properties;
    };
    const ClassInfo* rootInfo = nullptr;
    std::uint64_t classesGeneration = 0;
    std::vector<Object> objects;  // each resource's root, then its blocks depth first
    std::vector<int> fields;      // the table's published fields in order: the blocks that make them
};

namespace {

using Compiled = CompiledResources;

// Compiles a class's resources for roots of one class. Refuses (nullptr) any text with a fault that
// reading it reports, so that its every creation reads the text and fails where the fault is,
// with the reader's message and line.
class Compiler {
public:
    Compiler(const HandlerTable& table, const ClassInfo& rootInfo) : table_(table), rootInfo_(rootInfo) {}

    std::shared_ptr<const Compiled> Compile()
    {
        compiled_ = std::make_shared<Compiled>();
        compiled_->rootInfo = &rootInfo_;
        compiled_->classesGeneration = ClassesGeneration();
        const auto& resources = table_.Resources();
        for (resource_ = 0; resource_ < resources.size(); ++resource_) {
            const ResourceObject& tree = ParsedResource(resources[resource_].name, resources[resource_].text);
            if (tree.inherited != (resource_ > 0) || !Add(tree, Compiled::kNone)) return nullptr;
        }
        FindTargets();
        return compiled_;
    }

private:
    // The blocks that make what the references and the published fields name, once every block
    // is known (a reference may name a block further down).
    void FindTargets()
    {
        for (Compiled::Object& o : compiled_->objects)
            for (Compiled::Property& p : o.properties)
                if (p.property && p.property->isReference) p.target = MadeBy(p.source->value.text);
        for (const auto& field : table_.Fields()) compiled_->fields.push_back(MadeBy(field.first));
    }

    // The block that makes the component of that name; none for what the reader looks up itself:
    // nil, a component of another form, one that the class's own code makes.
    int MadeBy(const std::string& name) const
    {
        if (name.find('.') != std::string::npos || text::EqualsIgnoringAsciiCase(name, "nil")) return Compiled::kNone;
        const auto made = made_.find(name);
        return made == made_.end() ? Compiled::kNone : made->second;
    }

    bool Add(const ResourceObject& object, int parent)
    {
        Compiled::Object o;
        o.source = &object;
        o.resource = resource_;
        o.parent = parent;
        o.nameHash = text::NameHash{}(object.name);
        if (parent == Compiled::kNone) {
            o.resolvedOn = &rootInfo_;
        } else if (object.inherited) {
            if (const auto made = made_.find(object.name); made != made_.end()) {
                o.madeBy = made->second;
                o.resolvedOn = compiled_->objects[static_cast<std::size_t>(made->second)].create;
            }
        } else {
            if (made_.contains(object.name)) return false;
            o.create = table_.FindClass(object.className);
            if (!o.create) o.create = FindClass(object.className);
            if (!o.create || !o.create->create) return false;
            o.resolvedOn = o.create;
        }
        if (o.resolvedOn && !Resolve(*o.resolvedOn, object, o.properties)) return false;
        const int index = static_cast<int>(compiled_->objects.size());
        if (o.create) made_.emplace(object.name, index);
        compiled_->objects.push_back(std::move(o));
        for (const auto& child : object.children)
            if (!Add(child, index)) return false;
        return true;
    }

    bool Resolve(const ClassInfo& info, const ResourceObject& object, std::vector<Compiled::Property>& out) const
    {
        for (const auto& property : object.properties) {
            Compiled::Property p;
            p.source = &property;
            const bool named = property.value.kind == PropertyValue::Kind::Identifier;
            if ((p.event = info.FindEvent(property.path))) {
                if (!named) return false;
                if (!text::EqualsIgnoringAsciiCase(property.value.text, "nil")) {
                    p.handler = table_.FindHandler(property.value.text);
                    if (!p.handler || p.handler->type != p.event->handlerType) return false;
                }
            } else if (!(p.property = info.FindProperty(property.path)) || (p.property->isReference && !named) ||
                       !Prepare(*p.property, property.value, p.prepared)) {
                return false;
            }
            out.push_back(std::move(p));
        }
        return true;
    }

    // Converts a value ahead where its property can; a value that does not convert is the
    // reader's to report.
    static bool Prepare(const PropertyInfo& property, const PropertyValue& value, PreparedSetter& out)
    {
        if (!property.prepare) return true;
        try {
            out = property.prepare(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    const HandlerTable& table_;
    const ClassInfo& rootInfo_;
    std::shared_ptr<Compiled> compiled_;
    std::size_t resource_ = 0;
    text::NameMap<int> made_;  // the blocks that create a component, by its name
};

class Reader {
public:
    Reader(Component& root, const HandlerTable& table) : root_(root), table_(table) {}

    void Read()
    {
        std::shared_ptr<const Compiled> compiled = table_.Compiled();
        if (!compiled || compiled->rootInfo != &root_.Info() || compiled->classesGeneration != ClassesGeneration()) {
            compiled = Compiler(table_, root_.Info()).Compile();
            if (compiled) table_.KeepCompiled(compiled);
        }
        if (compiled)
            ReadCompiled(*compiled);
        else
            ReadText();
        ResolveFixups();
        AssignFields(compiled.get());
        for (Component* c : root_.Components()) c->Loaded();
        root_.Loaded();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const
    {
        throw EResourceError(std::string(resource_) + ":" + std::to_string(line) + ": " + message);
    }

    void ReadText()
    {
        const auto& resources = table_.Resources();
        for (std::size_t i = 0; i < resources.size(); ++i) {
            resource_ = resources[i].name;
            const ResourceObject& tree = ParsedResource(resources[i].name, resources[i].text);
            if (tree.inherited != (i > 0))
                Fail(tree.line, i == 0 ? "the first resource of a class must start with 'object'"
                                       : "a descendant's resource must start with 'inherited'");
            ReadRoot(tree);
            for (const auto& child : tree.children) ReadChild(root_, child);
        }
    }

    // The blocks in reading order, each component found where its block was compiled.
    void ReadCompiled(const Compiled& compiled)
    {
        made_.assign(compiled.objects.size(), nullptr);
        root_.ReserveComponents(compiled.objects.size());
        for (std::size_t i = 0; i < compiled.objects.size(); ++i) {
            const Compiled::Object& o = compiled.objects[i];
            resource_ = table_.Resources()[o.resource].name;
            const ResourceObject& object = *o.source;
            Component* component = nullptr;
            if (o.parent == Compiled::kNone) {
                ReadRoot(object, &o);
                component = &root_;
            } else if (o.create) {
                component = MakeComponent(*made_[static_cast<std::size_t>(o.parent)], object, *o.create, o.nameHash);
            } else {
                component = o.madeBy != Compiled::kNone ? made_[static_cast<std::size_t>(o.madeBy)]
                                                        : root_.FindComponent(object.name);
                if (!component) Fail(object.line, NotInAncestor(object));
            }
            made_[i] = component;
            // A panel or a page holds dozens of controls: its lists grow once.
            if (!object.children.empty()) component->ReserveChildObjects(object.children.size());
            if (o.parent == Compiled::kNone) continue;
            if (o.resolvedOn == &component->Info())
                ApplyCompiled(*component, o);
            else
                ApplyProperties(*component, object);
        }
    }

    void ReadRoot(const ResourceObject& tree, const Compiled::Object* compiled = nullptr)
    {
        root_.SetName(UniqueRootName(tree.name));
        if (!tree.className.empty()) SetRootClass(tree.className);
        if (compiled)
            ApplyCompiled(root_, *compiled);
        else
            ApplyProperties(root_, tree);
    }

    void SetRootClass(const std::string& name) { root_.SetResourceClassName(name); }

    // A second instance of a form under the same owner is named F_X_1, F_X_2, ... as the host does.
    std::string UniqueRootName(const std::string& name) const
    {
        Component* owner = root_.Owner();
        auto taken = [&](const std::string& candidate) {
            Component* other = owner ? owner->FindComponent(candidate) : nullptr;
            return other && other != &root_;
        };
        if (!taken(name)) return name;
        for (int i = 1;; ++i)
            if (!taken(name + "_" + std::to_string(i))) return name + "_" + std::to_string(i);
    }

    static std::string AlreadyExists(const ResourceObject& object)
    {
        return "a component named '" + object.name + "' already exists";
    }
    static std::string NotInAncestor(const ResourceObject& object)
    {
        return "inherited object '" + object.name + "' does not exist in the ancestor";
    }

    void ReadChild(Component& parent, const ResourceObject& object)
    {
        Component* component = root_.FindComponent(object.name);
        if (object.inherited) {
            if (!component) Fail(object.line, NotInAncestor(object));
        } else {
            if (component) Fail(object.line, AlreadyExists(object));
            component = CreateComponent(parent, object);
        }
        ApplyProperties(*component, object);
        for (const auto& child : object.children) ReadChild(*component, child);
    }

    Component* CreateComponent(Component& parent, const ResourceObject& object)
    {
        const ClassInfo* info = table_.FindClass(object.className);
        if (!info) info = FindClass(object.className);
        if (!info) Fail(object.line, "unknown class '" + object.className + "' of object '" + object.name + "'");
        if (!info->create) Fail(object.line, "class '" + object.className + "' cannot be created from a resource");
        return MakeComponent(parent, object, *info, text::NameHash{}(object.name));
    }

    Component* MakeComponent(Component& parent, const ResourceObject& object, const ClassInfo& info,
                             std::size_t nameHash)
    {
        Component* component = info.create(&root_);
        bool named = false;
        try {
            named = component->TrySetName(object.name, nameHash);
            // Non-visual components at the root belong to it without a place in a parent.
            if (named && (&parent != &root_ || component->AsControl())) parent.InsertChildObject(component);
        } catch (const std::exception& e) {
            Fail(object.line, e.what());
        }
        if (!named) Fail(object.line, AlreadyExists(object));
        return component;
    }

    void ApplyProperties(Component& component, const ResourceObject& object)
    {
        const ClassInfo& info = component.Info();
        for (const auto& property : object.properties) {
            if (const EventInfo* event = info.FindEvent(property.path)) {
                BindEvent(component, *event, property, object);
                continue;
            }
            const PropertyInfo* p = info.FindProperty(property.path);
            if (!p) Fail(property.line, "class " + info.name + " has no property '" + property.path + "'");
            if (p->isReference && property.value.kind != PropertyValue::Kind::Identifier)
                Fail(property.line, Where(object, property) + " must name a component");
            SetProperty(component, *p, property, object);
        }
    }

    // The properties as they were resolved on the component's class.
    void ApplyCompiled(Component& component, const Compiled::Object& compiled)
    {
        for (const Compiled::Property& p : compiled.properties) {
            if (p.prepared)
                Setting(*p.source, *compiled.source, [&] { p.prepared(component); });
            else if (!p.event)
                SetProperty(component, *p.property, *p.source, *compiled.source, p.target);
            else if (p.handler)
                Bind(*p.handler, p.event->slot(component));
            else
                p.event->clear(component);
        }
    }

    void SetProperty(Component& component, const PropertyInfo& p, const ResourceProperty& property,
                     const ResourceObject& object, int targetBlock = Compiled::kNone)
    {
        if (p.isReference) {
            fixups_.push_back({&component, &p, &property, resource_, targetBlock});
            return;
        }
        Setting(property, object, [&] { p.set(component, property.value); });
    }

    // Sets a property, a failure reported at the property's line.
    template <class Set>
    void Setting(const ResourceProperty& property, const ResourceObject& object, Set&& set)
    {
        try {
            set();
        } catch (const std::exception& e) {
            Fail(property.line, Where(object, property) + ": " + e.what());
        }
    }

    // "OBJECT.PROPERTY", for a message: made only when one is given.
    static std::string Where(const ResourceObject& object, const ResourceProperty& property)
    {
        return object.name + "." + property.path;
    }

    void BindEvent(Component& component, const EventInfo& event, const ResourceProperty& property,
                   const ResourceObject& object)
    {
        const auto where = [&] { return Where(object, property); };
        if (property.value.kind != PropertyValue::Kind::Identifier)
            Fail(property.line, where() + " must name a handler");
        if (text::EqualsIgnoringAsciiCase(property.value.text, "nil")) {
            event.clear(component);
            return;
        }
        const HandlerTable::Handler* handler = table_.FindHandler(property.value.text);
        if (!handler)
            Fail(property.line, "unknown handler '" + property.value.text + "' bound to " + where() + " (class " +
                                    root_.ClassName() + " publishes no such handler)");
        if (handler->type != event.handlerType)
            Fail(property.line, "handler '" + property.value.text + "' has the signature " + handler->typeName +
                                    ", but " + where() + " takes " + event.handlerTypeName);
        Bind(*handler, event.slot(component));
    }

    void Bind(const HandlerTable::Handler& handler, const std::any& slot)
    {
        if (handler.takes && !Takes(handler.takes)) handler.RefuseRoot(root_);
        handler.bind(root_, slot);
    }

    // Whether the root is of a class that handlers made from data take, asked once a class.
    bool Takes(bool (*takes)(Component&))
    {
        for (const auto& [asked, answer] : takes_)
            if (asked == takes) return answer;
        return takes_.emplace_back(takes, takes(root_)).second;
    }

    Component* Lookup(std::string_view name)
    {
        if (text::EqualsIgnoringAsciiCase(name, "nil")) return nullptr;
        if (text::EqualsIgnoringAsciiCase(name, root_.Name())) return &root_;
        if (const auto dot = name.find('.'); dot != std::string_view::npos) {
            // Many controls name one data source of another form, as the same text: the forms are
            // searched once for each text.
            for (const auto& [target, component] : inForms_)
                if (target == name) return component;
            return inForms_.emplace_back(name, LookupInForm(name.substr(0, dot), name.substr(dot + 1))).second;
        }
        return root_.FindComponent(name);
    }

    // A form's name as its resource gave it, or as a second instance under the same owner got it
    // (NAME_1, NAME_2, ...).
    static bool NamedAs(const Form& form, std::string_view formName)
    {
        const std::string& name = form.Name();
        if (text::EqualsIgnoringAsciiCase(name, formName)) return true;
        if (name.size() <= formName.size() + 1 || name[formName.size()] != '_') return false;
        if (!text::EqualsIgnoringAsciiCase(std::string_view(name).substr(0, formName.size()), formName)) return false;
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(formName.size()) + 1, name.end(),
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    }

    // FORM.NAME: a component of another form that exists when this one is created. A form that
    // owns this one, directly or not, is taken before any other of that name (one released but
    // not yet freed, say), so that a dialog binds to the instance that created it.
    Component* LookupInForm(std::string_view formName, std::string_view name) const
    {
        for (Component* owner = root_.Owner(); owner; owner = owner->Owner())
            if (auto* form = dynamic_cast<Form*>(owner); form && NamedAs(*form, formName))
                return form->FindComponent(name);
        Form* form = TheScreen().FindForm(formName);
        return form ? form->FindComponent(name) : nullptr;
    }

    void ResolveFixups()
    {
        for (const auto& fix : fixups_) {
            Component* target = Find(fix.block, fix.Target());
            if (!target && !text::EqualsIgnoringAsciiCase(fix.Target(), "nil"))
                throw EResourceError(
                    fix.Where() + ": " + fix.component->Name() + "." + fix.property->name + " refers to '" +
                    fix.Target() + "', which is not in the form" +
                    (fix.Target().find('.') != std::string::npos ? " named or that form is not created" : ""));
            try {
                fix.property->setReference(*fix.component, target);
            } catch (const std::exception& e) {
                throw EResourceError(fix.Where() + ": " + fix.component->Name() + "." + e.what());
            }
        }
    }

    // The component that a name refers to: the one that its block made, when the compiled
    // resources know the block (and the root has not taken that name), else as Lookup finds it.
    Component* Find(int block, std::string_view name)
    {
        if (block != Compiled::kNone) {
            Component* made = made_[static_cast<std::size_t>(block)];
            if (!text::EqualsIgnoringAsciiCase(made->Name(), root_.Name())) return made;
        }
        return Lookup(name);
    }

    void AssignFields(const Compiled* compiled)
    {
        std::size_t i = 0;
        for (const auto& [name, field] : table_.Fields()) {
            Component* target = Find(compiled ? compiled->fields[i++] : Compiled::kNone, name);
            if (!target)
                throw EResourceError("class " + root_.ClassName() + " publishes the field '" + name +
                                     "', but its resources make no such component");
            field.assign(root_, target);
        }
    }

    Component& root_;
    const HandlerTable& table_;
    std::string_view resource_;  // the name of the resource being read, the table's own
    std::vector<Fixup> fixups_;
    std::vector<Component*> made_;  // each compiled block's component, as the blocks are read
    std::vector<std::pair<bool (*)(Component&), bool>> takes_;  // the answers of Takes
    // FORM.NAME references found while this tree is read, by their text in the parsed trees.
    std::vector<std::pair<std::string_view, Component*>> inForms_;
};

}  // namespace

ResourceObject ParseResource(std::string_view resourceName, std::string_view text)
{
    return Parser(resourceName, text).ParseRoot();
}

void ReadResources(Component& root, const HandlerTable& table)
{
    root.ReadResources(table);
}

void Component::ReadResources(const HandlerTable& table)
{
    ScopedValue reading(readingResources_, true);
    Reader(*this, table).Read();
}

namespace {
void Describe(const Component& c, const std::string& indent, std::string& out)
{
    out += indent + c.Name() + ": " + c.ClassName();
    if (auto* control = dynamic_cast<const Control*>(c.Owner() ? &c : nullptr); control && control->Parent())
        out += " in " + control->Parent()->Name();
    for (const PropertyInfo* p : c.Info().AllProperties())
        if (p->get && (p->name == "Caption" || p->name == "Visible" || p->name == "Enabled"))
            out += " " + p->name + "=" + p->get(c);
    out += "\n";
}
}  // namespace

std::string DescribeTree(const Component& root)
{
    std::string out;
    Describe(root, "", out);
    for (const Component* c : root.Components()) Describe(*c, "  ", out);
    return out;
}

}  // namespace vorda::ui
