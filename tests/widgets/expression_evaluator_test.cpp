/*
 * Checks an expression evaluator through its return code, its two output arguments and the shared
 * record of the last error. The fixture keeps one evaluator for a whole test, so variables set by
 * one expression are there for the next. The tests cover values, equal results on different
 * threads and locales, error codes with their positions, and the lifetime and limits of variables.
 */
#include "tests/support/testing.h"
#include "tests/support/threads.h"
#include "widgets/expression_evaluator.h"

#include <clocale>

namespace {

using std::numbers::pi;

struct Evaluator : testing::Test {
    // 99 marks both outputs beforehand, so a test can tell what evaluate wrote: an error sets the
    // result to 0 and leaves isAssignment at 99.
    int32_t errorOf(const std::string& text) {
        result = 99;
        isAssignment = 99;
        return evaluator.evaluate(text.c_str(), &result, &isAssignment);
    }

    double valueOf(const std::string& text) {
        EXPECT_EQ(errorOf(text), 0) << text;
        return result;
    }

    ExpressionEvaluator evaluator;
    double result = 0;
    int32_t isAssignment = 0;
};

TEST_F(Evaluator, ComputesOperatorsAndFunctions) {
    // A sign binds tighter than a power, so -2^2 is 4, and % keeps the sign of the dividend. Once
    // an expression is complete the rest is ignored, which makes 2^3^2 equal to 8 and 1e5 equal to
    // 1. A lone point is 0. The ceil case needs 10^-2 to be exact, as the slightest excess would
    // give 2. The last two cases are the longest accepted text, 259 + 1 + 259 = 519 characters,
    // and the longest number, 31 digits.
    const std::vector<std::pair<std::string, double>> cases{
        {"1 + 2 * 3", 7},
        {"\t(1 + 2) * 3 ", 9},
        {"8 - 3 - 2", 3},
        {"8 / 4 / 2", 1},
        {"-7 % 4", -3},
        {"2*-3", -6},
        {"2--3", 5},
        {"+2", 2},
        {"2*3^2", 18},
        {"2^-1", 0.5},
        {"ceil(10^-2 * 100)", 1},
        {"-2^2", 4},
        {"2^3^2", 8},
        {"2 3", 2},
        {"1e5", 1},
        {"1.5.7", 1.5},
        {".5 + 1. + .", 1.5},
        {"SIN (PI / 6)", 0.5},
        {"cos(pi / 3)", 0.5},
        {"tan(pi / 4)", 1},
        {"asin(1)", pi / 2},
        {"acos(-1)", pi},
        {"atan(1)", pi / 4},
        {"sinh(log(2))", 0.75},
        {"cosh(log(2))", 1.25},
        {"tanh(log(2))", 0.6},
        {"exp(2) / e", std::numbers::e},
        {"log10(1000)", 3},
        {"sqrt(16)", 4},
        {"floor(-1.5)", -2},
        {"ceil(-1.5)", -1},
        {"abs(-2.5)", 2.5},
        {"hypot(3, 4)", 5},
        {"deg(pi)", 180},
        {"rad(90)", pi / 2},
        {"sgn(0)", 1},
        {"sgn(sqrt(-1))", -1},
        {"min(2, 3)", 2},
        {"max(2, 3)", 3},
        {"min(sqrt(-1), 3)", 3},
        {std::string(259, '(') + "1" + std::string(259, ')'), 1},
        {std::string(30, '0') + "7", 7}};
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(valueOf(text), value) << text;
        EXPECT_EQ(isAssignment, 0);
    }
}

TEST_F(Evaluator, GivesExactPowersAndTheSameBitsOnAnyThread) {
    std::vector<std::pair<std::string, double>> cases;
    double powerOfTen = 1; // Exact up to 10^22, so its reciprocal is rounded once.
    for (int32_t n = 0; n <= 22; ++n, powerOfTen *= 10) {
        const std::string digits = std::to_string(n);
        // exp has no exact reference value, so the expected one is what this thread computes, and
        // the other threads have to match it bit for bit.
        cases.insert(cases.end(), {{"10^" + digits, powerOfTen},
                                   {"10^-" + digits, 1 / powerOfTen},
                                   {std::to_string(n * n) + "^0.5", n},
                                   {"exp(" + digits + ")", valueOf("exp(" + digits + ")")}});
    }
    onEachKindOfThread([&] {
        // EXPECT_EQ rather than EXPECT_DOUBLE_EQ, which would let a difference of a few units in
        // the last place pass.
        for (const auto& [text, value] : cases)
            EXPECT_EQ(valueOf(text), value) << text;
        EXPECT_EQ(errorOf("2^3 +"), evalErrorSyntax); // An error restores the settings too.
    });
}

TEST_F(Evaluator, ReadsAPointWhereTheLocaleWritesAComma) {
    if (!std::setlocale(LC_NUMERIC, "German") && !std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "No German locale here; Windows always has one.";
    // The locale holds for the whole process. The check must not leave the test on failure, or the
    // reset below would be skipped and later tests would run with a comma.
    EXPECT_EQ(valueOf("1.5"), 1.5);
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(Evaluator, SaysWhatWentWrongAndWhere) {
    struct Case {
        std::string text;
        int32_t code, position;
        std::string token;
    };
    // The position is the index of the last character read, blanks after a token included. In "1 /
    // 0 + 1" the + is at 6 and the blank at 7, because the division takes place after the next
    // token has been read; an empty text gives -1. A NaN divisor counts as zero. The fifth
    // argument of max fails at once, before the closing parenthesis. Names come back in lower
    // case.
    for (const auto& [text, code, position, token] :
         std::vector<Case>{{"", evalErrorEmptyExpression, -1, ""},
                           {"   ", evalErrorEmptyExpression, 2, ""},
                           {"2 $ 3", evalErrorSyntax, 2, "$"},
                           {"1 +", evalErrorSyntax, 2, ""},
                           {"2---3", evalErrorSyntax, 3, "-"},
                           {std::string(32, '1'), evalErrorSyntax, 31, std::string(31, '1')},
                           {"1" + std::string(519, ' '), evalErrorSyntax, 519, ""},
                           {"(1 + 2", evalErrorMissingParenthesis, 5, ""},
                           {"sin(0", evalErrorMissingParenthesis, 4, ""},
                           {"abs(x=", evalErrorMissingParenthesis, 5, ""},
                           {"1 / 0 + 1", evalErrorDivisionByZero, 7, "+"},
                           {"5 % sqrt(-1)", evalErrorDivisionByZero, 11, ""},
                           {"1 + Nope", evalErrorUndefinedVariable, 7, "nope"},
                           {"foo(1)", evalErrorUndefinedFunction, 2, "foo"},
                           {"sin(1, 2)", evalErrorArgumentCount, 8, "sin"},
                           {"max(1,2,3,4,5)", evalErrorArgumentCount, 12, "max"},
                           {"()", evalErrorMissingArgument, 1, ")"},
                           {"sin()", evalErrorMissingArgument, 4, ")"},
                           {"max(1,,", evalErrorMissingArgument, 6, ","}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf(text), code);
        EXPECT_TRUE(result == 0 && isAssignment == 99);
        valueOf("1"); // A success leaves the record alone.
        EXPECT_EQ(evalLastError.code, code);
        EXPECT_EQ(evalLastError.position, position);
        EXPECT_EQ(evalLastError.token.data(), token);
    }
}

TEST_F(Evaluator, AssignsAndDeletesVariables) {
    // The inner assignment is finished before x_1 is read again. A variable hides the constant of
    // the same name until it is deleted.
    EXPECT_EQ(valueOf("pi = (x_1 = 2) * x_1"), 4);
    EXPECT_EQ(isAssignment, 1);
    EXPECT_EQ(valueOf("pi"), 4);
    // An assignment with nothing on its right deletes the variable, yields 0 and still counts as
    // an assignment.
    EXPECT_EQ(valueOf("pi ="), 0);
    EXPECT_EQ(isAssignment, 1);
    EXPECT_EQ(valueOf("pi"), pi);

    // The outer assignment fails with its right side, so x_1 keeps 2, but the inner one has
    // already stored b: 10 * 2 + 3 = 23.
    EXPECT_EQ(errorOf("x_1 = 1 + (b = 3) + c"), evalErrorUndefinedVariable);
    EXPECT_EQ(valueOf("10 * x_1 + b"), 23);

    for (const char* text :
         {"x_1=", "b=4", "b="}) // With a free slot before it, b must not get two.
        valueOf(text);
    EXPECT_EQ(errorOf("b"), evalErrorUndefinedVariable);
}

TEST_F(Evaluator, HoldsFiftyVariablesByTheirFirstFifteenLetters) {
    // Sixty writes to one name must share a slot, or the table of fifty would overflow here. Names
    // are compared in lower case and up to the fifteenth letter.
    for (int32_t i = 0; i < 60; ++i) {
        const double value = i;
        EXPECT_EQ(evaluator.setVariable("AVeryLongVariableName", &value), 1);
    }
    EXPECT_EQ(valueOf("averylongvariabXXXXX"), 59);

    // Forty-nine more names fill the table. Deleting v7 below opens the one slot that the last
    // assignment needs.
    for (int32_t i = 1; i < 50; ++i)
        valueOf("v" + std::to_string(i) + " = 1");
    EXPECT_EQ(errorOf("another = 1"), evalErrorVariableTableFull);
    EXPECT_EQ(evaluator.setVariable("another", &result), 0);
    EXPECT_EQ(evaluator.deleteVariable("v7"), 1);
    EXPECT_EQ(evaluator.deleteVariable("v7") + evaluator.deleteVariable(""), 0);
    EXPECT_EQ(evaluator.setVariable("", &result) + evaluator.getVariable("", &result), 0);
    EXPECT_EQ(valueOf("another = 1"), 1);

    evaluator.clearVariables();
    EXPECT_EQ(evaluator.getVariable("another", &result), 0);
    // The constants are not part of the table, so clearing it leaves e readable.
    EXPECT_TRUE(evaluator.getVariable("e", &result) == 1 && result == std::numbers::e);
}

} // namespace
