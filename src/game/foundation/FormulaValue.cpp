/*
 * Evaluates, stores and prints the linear and the polynomial formula. Reading and ToXML share
 * attribute names and defaults, so an attribute left out on writing reads back as its default.
 * PolynomialValue handles only its power term and leaves the rest to LinearValue.
 */
#include "game/foundation/FormulaValue.h"

#include "game/foundation/XMLUtils.h"

namespace glimmets
{
namespace
{
std::string Sum(const std::string& left, const std::string& right)
{
    // The plus sign appears only between two non-empty parts, so callers can pass an empty text
    // for a missing term.
    return left.empty() || right.empty() ? left + right : left + " + " + right;
}
} // namespace

LinearValue::LinearValue(const XmlNode& node)
    : linearGrowth(XMLUtils::ParseOptional(node, "linearGrowth", linearGrowth_DEFAULT)),
      baseValue(XMLUtils::ParseOptional(node, "baseValue", baseValue_DEFAULT))
{
}

float LinearValue::GetValue(float input) const
{
    return linearGrowth * input + baseValue;
}

void LinearValue::ToXML(const XmlNode& node) const
{
    XMLUtils::WriteOptional(node, "linearGrowth", linearGrowth, linearGrowth_DEFAULT);
    XMLUtils::WriteOptional(node, "baseValue", baseValue, baseValue_DEFAULT);
}

std::unique_ptr<IFormulaValue> LinearValue::Copy() const
{
    return std::make_unique<LinearValue>(*this);
}

std::string LinearValue::ToString() const
{
    // Terms with a factor of 0 are left out; when both are 0 the text is empty.
    return Sum(linearGrowth != 0 ? ToText(linearGrowth) + "x" : "", baseValue != 0 ? ToText(baseValue) : "");
}

void PolynomialValue::Describe(Type<PolynomialValue>& type)
{
    type.OptionalField("baseValue", &PolynomialValue::baseValue);
    type.OptionalField("linearGrowth", &PolynomialValue::linearGrowth);
    type.OptionalField("expGrowth", &PolynomialValue::expGrowth);
    type.OptionalField("exp", &PolynomialValue::exp);
}

PolynomialValue::PolynomialValue(const XmlNode& node)
    : LinearValue(node), expGrowth(XMLUtils::ParseOptional(node, "expGrowth", expGrowth_DEFAULT)),
      exp(XMLUtils::ParseOptional(node, "exp", exp_DEFAULT))
{
}

float PolynomialValue::GetValue(float input) const
{
    const float linear = LinearValue::GetValue(input);
    // With expGrowth 3, exp 2, linearGrowth 2 and baseValue 5, an input of 4 gives 13 + 48 = 61.
    // The power is skipped for a factor of 0, because pow can be infinite, as for input 0 with a
    // negative exponent, and 0 times infinity is NaN.
    return expGrowth == 0 ? linear : linear + expGrowth * std::pow(input, exp);
}

void PolynomialValue::ToXML(const XmlNode& node) const
{
    XMLUtils::WriteOptional(node, "expGrowth", expGrowth, expGrowth_DEFAULT);
    XMLUtils::WriteOptional(node, "exp", exp, exp_DEFAULT);
    LinearValue::ToXML(node);
}

std::unique_ptr<IFormulaValue> PolynomialValue::Copy() const
{
    return std::make_unique<PolynomialValue>(*this);
}

std::string PolynomialValue::ToString() const
{
    return Sum(expGrowth != 0 ? ToText(expGrowth) + "x^" + ToText(exp) : "", LinearValue::ToString());
}
} // namespace glimmets
