#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int32_t evalErrorSyntax = 1; ///< Also a text or a number that is too long.
inline constexpr int32_t evalErrorMissingParenthesis = 2;
inline constexpr int32_t evalErrorDivisionByZero = 3; ///< Also by a NaN, and also for "%".
inline constexpr int32_t evalErrorUndefinedVariable = 4;
inline constexpr int32_t evalErrorVariableTableFull = 5;
inline constexpr int32_t evalErrorUndefinedFunction = 6;
inline constexpr int32_t evalErrorArgumentCount = 7;
inline constexpr int32_t evalErrorMissingArgument = 8;
inline constexpr int32_t evalErrorEmptyExpression = 9;

struct EvaluatorError {
    int32_t code = 0;
    /// The index of a bad character; otherwise the index before the first character not yet read.
    int32_t position = 0;
    std::array<char, 32> token{}; ///< Zero-terminated.
};

/// The library's last error; a success leaves it as it is. So evaluate on one thread at a time.
extern EvaluatorError evalLastError;

/// Carries an error out of the parser. It never leaves `evaluate`.
class EvaluatorException {};

/// Computes arithmetic texts in double precision, without regard to case or locale.
///
///     assignment = name "=" sum | name "=" END | sum      the second deletes the variable
///     sum        = term {("+" | "-") term}
///     term       = factor {("*" | "/" | "%") factor}
///     factor     = signed ["^" signed]
///     signed     = ["+" | "-"] primary
///     primary    = number | name | call | "(" assignment ")"
///     call       = function "(" assignment {"," assignment} ")"
///
/// The sign belongs to the base, so "-2^2" is 4. Text after a complete expression is ignored, if it
/// begins with a valid token: "1e5" gives 1, since numbers have no exponent, and "2^3^2" gives 8.
///
/// Constants: pi, e; a variable of the same name hides them.
/// Functions: sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, exp, log, log10, sqrt, floor,
/// ceil, abs, deg, rad, sgn (1 for 0), and of two arguments hypot, min, max.
///
/// Errors are thrown and caught inside, so it is not for the audio thread.
class ExpressionEvaluator {
public:
    static constexpr size_t longestText = 519;
    static constexpr size_t longestNumber = 31;
    static constexpr size_t longestName = 15; ///< Further characters of a name are dropped.
    static constexpr size_t mostVariables = 50;

    /// Gives 0 or an error code. After an error the result is 0, `isAssignment` is untouched, and
    /// variables that were assigned on the way stay so.
    int32_t evaluate(const char* text, double* result, int32_t* isAssignment);

    // These give 1 on success and 0 otherwise. `setVariable` cuts and lower-cases the name, as an
    // expression does; the other two take it as it stands.
    int32_t setVariable(const char* name, const double* value);
    /// Also finds the constants.
    int32_t getVariable(const char* name, double* value) const;
    int32_t deleteVariable(const char* name);
    void clearVariables();

private:
    enum TokenType : int32_t { tokenEnd, tokenIdentifier, tokenDelimiter, tokenNumber };

    /// Zero-terminated; empty in a free slot.
    using Name = std::array<char, longestName + 1>;
    struct Variable {
        Name name{};
        double value = 0;
    };

    std::array<Variable, mostVariables> variables{};

    // Meaningful only during an evaluation.
    std::array<char, longestText + 1> workingText{};
    size_t cursor = 0; ///< The first character that has not been read; never a blank.
    std::string_view token;
    TokenType tokenType = tokenEnd;

    static Name nameFrom(std::string_view text);
    size_t slotNamed(std::string_view name) const;

    void load(std::string_view text);
    void nextToken();
    void readWhile(bool (*belongs)(char));
    bool accept(std::string_view delimiter);
    [[noreturn]] void raise(int32_t code) const;

    bool parseAssignment(double& result);
    double parseSum();
    double parseTerm();
    double parseDivisor();
    double parseFactor();
    double parseSignedPrimary();
    double parsePrimary();
    double parseParenthesised();
    double parseCall();
    double parseVariable();
};
