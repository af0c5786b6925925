/*
 * Evaluates an arithmetic expression by recursive descent, from assignments through sums, terms
 * and factors down to single operands. evaluate loads the text in lower case into workingText and
 * reads the first token; from then on each parse function starts at the current token and leaves
 * the one after its part. The cursor stands one token ahead, which lets the parser see a coming
 * "=" or "(". Errors leave through raise, which fills evalLastError and throws to evaluate.
 * Variables stay in a fixed table between calls, where an empty name marks a free slot.
 */
#include "widgets/expression_evaluator.h"

#include "host/numbers.h"
#include "host/system/extended_precision.h"

#include <charconv>
#include <numbers>

// One record for all evaluators. A successful evaluate does not clear it, so it means something
// only after an error code.
EvaluatorError evalLastError;

namespace {

struct Constant {
    std::string_view name;
    double value;
};

constexpr std::array evaluatorConstants{Constant{"pi", std::numbers::pi},
                                        Constant{"e", std::numbers::e}};

double evalHypot(double a, double b) {
    return std::hypot(a, b);
}

double evalDeg(double x, double /*unused*/) {
    return x * 57.29577951308232;
}

double evalRad(double x, double /*unused*/) {
    return x * 0.017453292519943295;
}

// Zero counts as positive, so the result is 1 or -1.
double evalSgn(double x, double /*unused*/) {
    return x >= 0 ? 1 : -1;
}

double evalMin(double a, double b) {
    return a < b ? a : b;
}

double evalMax(double a, double b) {
    return a > b ? a : b;
}

struct Function {
    std::string_view name;
    size_t argumentCount;
    double (*apply)(double, double);
};

// Each entry takes two arguments so that parseCall can call them all alike; those with a count of
// 1 ignore the second. Names are in lower case, as the loaded text is.
constexpr auto evaluatorFunctions = std::to_array<Function>({
    {"sin", 1, [](double x, double) { return std::sin(x); }},
    {"cos", 1, [](double x, double) { return std::cos(x); }},
    {"tan", 1, [](double x, double) { return std::tan(x); }},
    {"asin", 1, [](double x, double) { return std::asin(x); }},
    {"acos", 1, [](double x, double) { return std::acos(x); }},
    {"atan", 1, [](double x, double) { return std::atan(x); }},
    {"sinh", 1, [](double x, double) { return std::sinh(x); }},
    {"cosh", 1, [](double x, double) { return std::cosh(x); }},
    {"tanh", 1, [](double x, double) { return std::tanh(x); }},
    {"exp", 1, [](double x, double) { return std::exp(x); }},
    {"log", 1, [](double x, double) { return std::log(x); }},
    {"log10", 1, [](double x, double) { return std::log10(x); }},
    {"sqrt", 1, [](double x, double) { return std::sqrt(x); }},
    {"floor", 1, [](double x, double) { return std::floor(x); }},
    {"ceil", 1, [](double x, double) { return std::ceil(x); }},
    {"abs", 1, [](double x, double) { return std::abs(x); }},
    {"hypot", 2, evalHypot},
    {"deg", 1, evalDeg},
    {"rad", 1, evalRad},
    {"sgn", 1, evalSgn},
    {"min", 2, evalMin},
    {"max", 2, evalMax},
});

/// In extended precision: MinGW's own `pow` multiplies whole powers out, and makes 10^-2 more than
/// 0.01.
double power(double base, double exponent) {
    return static_cast<double>(
        std::pow(static_cast<long double>(base), static_cast<long double>(exponent)));
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDelimiter(char c) {
    return std::string_view("%()*+,-/=^").find(c) != std::string_view::npos;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool belongsToNumber(char c) {
    return isDigit(c) || c == '.';
}

// Capitals are left out because load has already lowered them.
bool belongsToName(char c) {
    return (c >= 'a' && c <= 'z') || c == '_' || isDigit(c);
}

/// Reads as far as the text makes a number; a lone point is 0.
double numberFrom(std::string_view text) {
    double value = 0;
    // The fixed format takes no exponent. If nothing can be read, `value` keeps its 0.
    std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return value;
}

} // namespace

int32_t ExpressionEvaluator::evaluate(const char* text, double* result, int32_t* isAssignment) {
    const ExtendedPrecision precision;
    *result = 0;
    // After an error `isAssignment` is left unwritten. Variables assigned before the error keep
    // their new values, as `a` does in "(a=2)+1/0".
    try {
        load(text);
        nextToken();
        if (tokenType == tokenEnd)
            raise(evalErrorEmptyExpression);
        *isAssignment = parseAssignment(*result) ? 1 : 0;
        return 0;
    } catch (const EvaluatorException&) {
        *result = 0;
        return evalLastError.code;
    }
}

int32_t ExpressionEvaluator::setVariable(const char* name, const double* value) {
    const Name stored = nameFrom(name);
    // A slot of that name comes before any free one, or a deleted variable could come back.
    size_t slot = slotNamed(stored.data());
    if (slot == mostVariables)
        slot = slotNamed("");
    // An empty name has matched a free slot by now, so it must be turned away here.
    if (slot == mostVariables || *name == '\0')
        return 0;
    variables[slot] = {stored, *value};
    return 1;
}

int32_t ExpressionEvaluator::getVariable(const char* name, double* value) const {
    // Variables come before constants: after "pi=3", pi is 3 until that variable is deleted.
    if (const size_t slot = slotNamed(name); slot < mostVariables && *name != '\0') {
        *value = variables[slot].value;
        return 1;
    }
    const auto* constant = std::ranges::find(evaluatorConstants, name, &Constant::name);
    if (constant == evaluatorConstants.end())
        return 0;
    *value = constant->value;
    return 1;
}

int32_t ExpressionEvaluator::deleteVariable(const char* name) {
    const size_t slot = slotNamed(name);
    if (slot == mostVariables || *name == '\0')
        return 0;
    variables[slot] = {};
    return 1;
}

void ExpressionEvaluator::clearVariables() {
    variables.fill({});
}

ExpressionEvaluator::Name ExpressionEvaluator::nameFrom(std::string_view text) {
    Name name{};
    // Names that agree in their first `longestName` characters are the same variable. The array
    // starts out zeroed, so a shorter name is terminated.
    std::ranges::transform(text.substr(0, longestName), name.begin(), lowerCase);
    return name;
}

/// `mostVariables` when there is none. The empty name finds the first free slot.
size_t ExpressionEvaluator::slotNamed(std::string_view name) const {
    size_t slot = 0;
    // The comparison is exact, which is why parseVariable and parseAssignment pass names through
    // nameFrom first.
    while (slot < mostVariables && variables[slot].name.data() != name)
        ++slot;
    return slot;
}

void ExpressionEvaluator::load(std::string_view text) {
    token = {};
    if (text.size() > longestText) {
        // raise reports one less than the cursor, so the error position becomes `longestText`.
        cursor = longestText + 1;
        raise(evalErrorSyntax);
    }
    *std::ranges::transform(text, workingText.begin(), lowerCase).out = '\0';
    cursor = 0;
    // nextToken skips blanks only after a token, so leading ones have to go here.
    readWhile(isBlank);
}

void ExpressionEvaluator::nextToken() {
    const size_t start = cursor;
    const char first = workingText[start];
    const auto textRead = [&] { return std::string_view(&workingText[start], cursor - start); };

    // The cursor stays on the terminator, so asking again gives the end again.
    if (first == '\0') {
        tokenType = tokenEnd;
        token = {};
    } else if (belongsToNumber(first)) {
        // Tested before names, since digits belong to both: "x2" is one name, but "2x" is the
        // number 2 and then the name x.
        tokenType = tokenNumber;
        readWhile(belongsToNumber);
        // The token is a view into workingText and holds until the next load. It is set before the
        // length test so that the error can show it.
        token = textRead();
        if (token.size() > longestNumber)
            raise(evalErrorSyntax);
    } else if (belongsToName(first)) {
        tokenType = tokenIdentifier;
        readWhile(belongsToName);
        token = textRead().substr(0, longestName);
    } else {
        tokenType = tokenDelimiter;
        ++cursor;
        token = textRead();
        if (!isDelimiter(first))
            raise(evalErrorSyntax);
    }
    // Leaves the cursor on the first character of the next token, which parseAssignment and
    // parsePrimary look at.
    readWhile(isBlank);
}

void ExpressionEvaluator::readWhile(bool (*belongs)(char)) {
    // Needs no length test: the terminator belongs to none of the character classes.
    while (belongs(workingText[cursor]))
        ++cursor;
}

/// Moves on if the token is this delimiter.
bool ExpressionEvaluator::accept(std::string_view delimiter) {
    if (token != delimiter)
        return false;
    nextToken();
    return true;
}

void ExpressionEvaluator::raise(int32_t code) const {
    // In "1+$" the cursor is 3 when the "$" is refused, so the position is 2, counted from 0.
    evalLastError = {.code = code, .position = static_cast<int32_t>(cursor) - 1};
    // Leaves the last character free for the terminator; a longer token is cut.
    token.copy(evalLastError.token.data(), evalLastError.token.size() - 1);
    throw EvaluatorException();
}

/// True for an assignment or a deletion. A deletion leaves `result` as it is.
bool ExpressionEvaluator::parseAssignment(double& result) {
    if (tokenType != tokenIdentifier || workingText[cursor] != '=') {
        result = parseSum();
        return false;
    }

    // Copied now, because the calls below replace the token.
    const Name name = nameFrom(token);
    nextToken();
    accept("=");
    // Nothing after the "=" deletes the variable: "a=" removes `a`. It is no error if there was
    // none.
    if (tokenType == tokenEnd) {
        deleteVariable(name.data());
        return true;
    }
    // Worked out before the variable is stored, so "a=a+1" reads the old value.
    result = parseSum();
    if (!setVariable(name.data(), &result))
        raise(evalErrorVariableTableFull);
    return true;
}

double ExpressionEvaluator::parseSum() {
    double sum = parseTerm();
    // Works from left to right: 10-4-3 is 3, not 9.
    while (true) {
        if (accept("+"))
            sum += parseTerm();
        else if (accept("-"))
            sum -= parseTerm();
        else
            return sum;
    }
}

double ExpressionEvaluator::parseTerm() {
    double term = parseFactor();
    while (true) {
        if (accept("*"))
            term *= parseFactor();
        else if (accept("/"))
            term /= parseDivisor();
        else if (accept("%"))
            term = std::fmod(term, parseDivisor());
        else
            return term;
    }
}

double ExpressionEvaluator::parseDivisor() {
    // Takes a whole factor, power included: in 8/2^2 the divisor is 4.
    const double divisor = parseFactor();
    if (!differs(divisor, 0.0))
        raise(evalErrorDivisionByZero);
    return divisor;
}

double ExpressionEvaluator::parseFactor() {
    const double base = parseSignedPrimary();
    // A sign belongs to its operand before the power is taken: -2^2 is 4, and 2^-1 is 0.5.
    return accept("^") ? power(base, parseSignedPrimary()) : base;
}

double ExpressionEvaluator::parseSignedPrimary() {
    if (accept("-"))
        return -parsePrimary();
    accept("+");
    return parsePrimary();
}

double ExpressionEvaluator::parsePrimary() {
    if (accept("("))
        return parseParenthesised();
    if (tokenType == tokenIdentifier)
        return workingText[cursor] == '(' ? parseCall() : parseVariable();
    if (tokenType != tokenNumber)
        raise(evalErrorSyntax);

    const double number = numberFrom(token);
    nextToken();
    return number;
}

double ExpressionEvaluator::parseParenthesised() {
    if (token == ")")
        raise(evalErrorMissingArgument);
    double value = 0;
    // An assignment may stand inside parentheses and passes its value on: "(a=2)*3" sets `a` and
    // gives 6.
    parseAssignment(value);
    if (!accept(")"))
        raise(evalErrorMissingParenthesis);
    return value;
}

double ExpressionEvaluator::parseCall() {
    const auto* function = std::ranges::find(evaluatorFunctions, token, &Function::name);
    if (function == evaluatorFunctions.end())
        raise(evalErrorUndefinedFunction);
    nextToken(); // The "(".

    std::array<double, 4> arguments{};
    size_t count = 0;
    do {
        // Steps over the "(" the first time and over a comma after that. For "hypot(3,4)" the loop
        // runs twice and stops at the ")" with a count of 2.
        nextToken();
        if (token == ")" || token == ",")
            raise(evalErrorMissingArgument);
        parseAssignment(arguments[count++]);
    } while (token == "," && count < arguments.size());

    // A comma here means still more arguments, which is a wrong count for every function.
    if (!accept(")") && !accept(","))
        raise(evalErrorMissingParenthesis);
    if (count != function->argumentCount) {
        // The current token is already past the call, so the function's name takes its place in
        // the error.
        token = function->name;
        raise(evalErrorArgumentCount);
    }
    return function->apply(arguments[0], arguments[1]);
}

double ExpressionEvaluator::parseVariable() {
    double value = 0;
    // Checked before moving on, so that the error still shows the name.
    if (!getVariable(nameFrom(token).data(), &value))
        raise(evalErrorUndefinedVariable);
    nextToken();
    return value;
}
