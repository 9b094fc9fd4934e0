/*
 * Evaluates expressions in one pass over the text, computing values while it parses instead of
 * building a tree. Substitute finds each `$(...)` in a text and gives its inside to Evaluate,
 * which runs an Evaluator with one method for each kind of syntax. Function calls and operators
 * are passed on to CallFunction and ApplyOperator. ForEach and Combine create a nested scope for
 * every value and hand it to the body, which must not keep it, since it lives only for that call.
 */
#include "packer/source/Expression.h"

#include "packer/source/Functions.h"

namespace packer
{
namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c)
{
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view Trimmed(std::string_view text)
{
    // For a text of blanks only, the search returns npos; the limit to the size then leaves an
    // empty text instead of cutting past the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The operators that take two values, loosest first.
const std::vector<std::vector<std::string_view>> operatorLevels = {
    {"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">", "in"}, {".."}, {"+", "-"}, {"*", "/", "%"}};
// An index into the table above. The levels before it are the logical ones, and `not` is accepted
// here, so `not a == b` negates the whole comparison.
constexpr size_t comparisonLevel = 2;

/// Evaluates while it parses. A branch that is not taken is parsed with `isSkipping` set, and yields null.
class Evaluator
{
public:
    Evaluator(std::string_view text, const Scope& scope, const Place& place) : text(text), scope(scope), place(place) {}

    // Text left over after a complete expression is an error, as with the second number in `1 2`.
    Node Whole()
    {
        Node value = Conditional();
        SkipBlanks();
        if (position < text.size())
            Fail(fmt::format("unexpected '{}'", text.substr(position)));
        return value;
    }

private:
    /// `a if condition else b`: the condition stands last but is evaluated first.
    Node Conditional()
    {
        const size_t start = position;
        // The first pass only finds out whether an `if` follows, without computing anything, so a
        // value that is valid only under its condition does no harm.
        Skipping(true, [&] { return Binary(0); });
        if (!Accept("if"))
        {
            // Inside a skipped part the position is already right and no value is needed, so the
            // second pass is left out.
            if (isSkipping)
                return Node(place);
            position = start;
            return Binary(0);
        }
        const bool holds = Binary(0).IsTruthy();
        Expect("else");
        // The part after `else` is always parsed, even if it is not chosen, to find where the
        // expression ends. Parsing it as a conditional allows chains such as `a if x else b if y
        // else c`.
        Node otherwise = Skipping(holds, [&] { return Conditional(); });
        if (!holds)
            return otherwise;
        // Goes back to compute the value in front of the `if`, then returns to the end of the
        // `else` part.
        const size_t end = std::exchange(position, start);
        Node value = Binary(0);
        position = end;
        return value;
    }

    Node Binary(size_t level)
    {
        // Behind the last level comes the minus sign, computed as 0 minus the operand. It binds
        // tighter than `*` but looser than `.` and `[`.
        if (level == operatorLevels.size())
            return Accept("-") ? Apply("-", Node::Integer(0, place), Binary(level)) : Postfix();
        if (level == comparisonLevel && Accept("not"))
            return Node::Bool(!Binary(level).IsTruthy(), place);
        Node left = Binary(level + 1);
        // Looping here makes operators of one level group from the left: `10 - 3 - 2` is 5.
        while (const auto symbol = AcceptOneOf(operatorLevels[level]))
        {
            const bool isLogical = level < comparisonLevel;
            // A true left side settles `or` and a false one settles `and`. The right side is then
            // parsed without being evaluated, and the left value is the result.
            const bool isDecided = isLogical && left.IsTruthy() == (*symbol == "or");
            Node right = Skipping(isDecided, [&] { return Binary(level + 1); });
            // A logical operator yields one of its operands and not a bool, so `name or 'none'`
            // gives a default.
            if (!isDecided)
                left = isLogical ? std::move(right) : Apply(*symbol, left, right);
        }
        return left;
    }

    /// Follows members and indices without copying the tables on the way.
    Node Postfix()
    {
        // Holds a value that was computed here. The pointer below refers either to it or to a
        // value in a scope, so it must live until the final copy.
        Node temporary;
        const Node* value = Primary(temporary);
        while (true)
        {
            // Two dots directly after a value belong to the range operator and must not be read as
            // a member access.
            if (!text.substr(position).starts_with("..") && Accept("."))
                value = &Member(*value, Node::Text(std::string(Name()), place));
            else if (Accept("["))
            {
                value = &Member(*value, Conditional());
                Expect("]");
            }
            else
                break;
        }
        Node result = *value;
        // A single value takes the place of the expression that read it, except for a text that
        // knows its own line. Lists and maps keep their places.
        if (!result.IsList() && !result.IsMap())
            result.SetWhere(result.IsText() && result.Where().line > 0 ? result.Where() : place);
        return result;
    }

    const Node& Member(const Node& value, const Node& key)
    {
        // There is no real value to look into while skipping, so the current one is handed back
        // and parsing goes on.
        if (isSkipping)
            return value;
        if (!value.IsList())
            return value[key.AsText()];
        // Indices run from 0 to the size minus 1; negative ones do not count from the end.
        if (key.AsInt() < 0 || static_cast<size_t>(key.AsInt()) >= value.Size())
            Fail(fmt::format("no item {} in a list of {}", key.AsInt(), value.Size()));
        return value.Items()[static_cast<size_t>(key.AsInt())];
    }

    // Returns a pointer to the given temporary for computed values, or into the scope for a
    // variable, which is then not copied. A name is tried last, so anything unreadable ends in the
    // error about a missing value.
    const Node* Primary(Node& temporary)
    {
        if (Accept("("))
        {
            temporary = Conditional();
            Expect(")");
        }
        else if (Accept("["))
        {
            temporary = Node::List(place);
            for (Node& item : Sequence("]"))
                temporary.Append(std::move(item));
        }
        else if (Accept("'"))
            temporary = Quoted();
        else if (position < text.size() && IsDigit(text[position]))
            temporary = NumberLiteral();
        else
            return Named(temporary);
        return &temporary;
    }

    const Node* Named(Node& temporary)
    {
        const std::string_view name = Name();
        // A bracket after the name makes it a function, even if a variable has the same name. The
        // three constants are also tested before the scope, so variables cannot replace them.
        if (Accept("("))
        {
            const std::vector<Node> arguments = Sequence(")");
            if (!isSkipping)
                temporary = CallFunction(name, arguments, place);
        }
        else if (name == "true" || name == "false" || name == "null")
            temporary = Node::Scalar(std::string(name), place);
        else if (!isSkipping)
        {
            const Node* value = scope.Find(name);
            if (!value)
                Fail(fmt::format("unknown name '{}'", name));
            return value;
        }
        return &temporary;
    }

    std::vector<Node> Sequence(std::string_view closer)
    {
        std::vector<Node> values;
        // Starts behind the opening bracket. The closer is tried before the comma, so an empty
        // list is allowed, while a comma right before the closer fails for want of a value.
        while (!Accept(closer))
        {
            if (!values.empty())
                Expect(",");
            values.push_back(Conditional());
        }
        return values;
    }

    Node Quoted()
    {
        // There is no escape character: the text ends at the next quote, and blanks inside it are
        // kept.
        const size_t end = text.find('\'', position);
        if (end == text.npos)
            Fail("a quote is not closed");
        const size_t start = std::exchange(position, end + 1);
        return Node::Text(std::string(text.substr(start, end - start)), place);
    }

    Node NumberLiteral()
    {
        const size_t start = position;
        const auto digitAt = [&](size_t index) { return index < text.size() && IsDigit(text[index]); };
        // A dot belongs to the number only if a digit follows. `1.5` is read whole, whereas `1..5`
        // stops after the 1 and leaves the range operator.
        while (digitAt(position) || (digitAt(position + 1) && text[position] == '.'))
            ++position;
        return Node::Scalar(std::string(text.substr(start, position - start)), place);
    }

    // Does not skip blanks itself, so it has to be called right where the name begins.
    std::string_view Name()
    {
        const size_t start = position;
        while (position < text.size() && IsNameCharacter(text[position]))
            ++position;
        if (position == start)
            Fail("a value is missing");
        return text.substr(start, position - start);
    }

    Node Apply(std::string_view symbol, const Node& left, const Node& right) const
    {
        // Operands of a skipped part are only placeholders and must not reach the operator, which
        // could fail on them.
        return isSkipping ? Node(place) : ApplyOperator(symbol, left, right, place);
    }

    template <class Parse>
    Node Skipping(bool skip, Parse parse)
    {
        // A part nested in a skipped one stays skipped whatever its own condition says, and the
        // earlier state returns afterwards.
        const bool before = std::exchange(isSkipping, isSkipping || skip);
        Node value = parse();
        isSkipping = before;
        return value;
    }

    void SkipBlanks() { position = std::min(text.find_first_not_of(" \n", position), text.size()); }

    bool Accept(std::string_view token)
    {
        SkipBlanks();
        const size_t end = position + token.size();
        // A word must end where the token ends, so `or` is not taken from the start of `order`.
        // Symbols have no such limit.
        const bool continuesWord = IsNameCharacter(token[0]) && end < text.size() && IsNameCharacter(text[end]);
        if (!text.substr(position).starts_with(token) || continuesWord)
            return false;
        position = end;
        return true;
    }

    std::optional<std::string_view> AcceptOneOf(const std::vector<std::string_view>& tokens)
    {
        // Accept moves the position as soon as a token matches, so the first match wins. This is
        // why `<=` has to stand before `<` in the table.
        const auto found = std::ranges::find_if(tokens, [&](std::string_view token) { return Accept(token); });
        return found == tokens.end() ? std::nullopt : std::optional(*found);
    }

    void Expect(std::string_view token)
    {
        if (!Accept(token))
            Fail(fmt::format("'{}' is missing", token));
    }

    [[noreturn]] void Fail(const std::string& message) const
    {
        throw PackError(place, fmt::format("{} in '{}'", message, text));
    }

    // The text and the scope are borrowed, so an Evaluator must not outlive the call that made it.
    std::string_view text;
    const Scope& scope;
    Place place;
    size_t position = 0;
    bool isSkipping = false;
};

size_t ClosingBracket(const std::string& text, size_t opening, const Place& place)
{
    int depth = 0;
    bool isQuoted = false;
    for (size_t i = opening; i < text.size(); ++i)
    {
        // Brackets between quotes do not count. In `$(f(1))` the search starts at index 1 and
        // returns 6, the bracket that brings the depth back to 0.
        isQuoted ^= text[i] == '\'';
        depth += isQuoted ? 0 : (text[i] == '(') - (text[i] == ')');
        if (depth == 0)
            return i;
    }
    throw PackError(place, fmt::format("')' is missing in '{}'; quote an expression that has a comma", text));
}

// Handles the first variable and calls itself for the rest, so the last one changes fastest:
// [fire, water] with 1..2 gives fire 1, fire 2, water 1, water 2. Without variables the body runs
// once.
void Combine(std::span<const Node> variables, const Scope& scope, const std::function<void(const Scope&)>& body)
{
    if (variables.empty())
        return body(scope);
    Node values = variables[0];
    if (values.IsText())
        values = values.AsText().starts_with("$(") ? Substitute(values.AsText(), scope, values.Where())
                                                   : Evaluate(values.AsText(), scope, values.Where());
    // The remaining variables are evaluated in the inner scope and can therefore depend on the
    // earlier ones.
    ForEach(variables[0].Key(), values, scope, [&](const Scope& inner) { Combine(variables.subspan(1), inner, body); });
}

} // namespace

const Node* Scope::Find(std::string_view name) const
{
    // The innermost definition wins and hides outer ones of the same name.
    const Node* value = values.Find(name);
    return value || !outer ? value : outer->Find(name);
}

Node Evaluate(std::string_view expression, const Scope& scope, const Place& place)
{
    return Evaluator(expression, scope, place).Whole();
}

Node Substitute(const std::string& text, const Scope& scope, const Place& place)
{
    std::string result;
    size_t done = 0;
    for (size_t start = text.find("$("); start != text.npos; start = text.find("$(", done))
    {
        const size_t end = ClosingBracket(text, start + 1, place);
        Node value = Evaluate(std::string_view(text).substr(start + 2, end - start - 2), scope, place);
        // An expression that fills the whole text returns its value unconverted, so a list stays a
        // list and null is allowed.
        if (start == 0 && end + 1 == text.size())
            return value;
        if (value.IsNull())
            throw PackError(place, fmt::format("'{}' has no value", text.substr(start, end + 1 - start)));
        result += text.substr(done, start - done) + value.AsText();
        // The search resumes behind the bracket in the original text, so a `$(` that came in
        // through a value is not expanded again.
        done = end + 1;
    }
    return Node::Text(result + text.substr(done), place);
}

void ForEach(std::string_view names, const Node& values, const Scope& scope,
             const std::function<void(const Scope&)>& body)
{
    const size_t comma = names.find(',');
    const std::string first(Trimmed(names.substr(0, comma)));
    int64_t index = 0;
    for (const Node& item : values.Items())
    {
        // List indices start at 0.
        const Node key = values.IsMap() ? Node::Scalar(item.Key(), item.Where()) : Node::Integer(index++, item.Where());
        Scope inner(&scope);
        // With a single name, a list defines the item but a map defines the key. With two names,
        // the first is the index or key and the second the item.
        inner.Define(first, comma != names.npos || values.IsMap() ? key : item);
        if (comma != names.npos)
            inner.Define(std::string(Trimmed(names.substr(comma + 1))), item);
        body(inner);
    }
}

void ForEachCombination(const Node& variables, const Scope& scope, const std::function<void(const Scope&)>& body)
{
    Combine(variables.Items(), scope, body);
}

} // namespace packer
