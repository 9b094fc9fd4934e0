// Tuning numbers that grow with an input, read from and written to the attributes of an XML element.
#pragma once

#include "engine/io/Xml.h"
#include "game/Prelude.h"

namespace glimmets
{
// A formula of one input that can be evaluated, saved and duplicated without knowing its concrete
// type.
class IFormulaValue
{
public:
    // Virtual because Copy hands out derived objects owned through this base type.
    virtual ~IFormulaValue() = default;

    virtual float GetValue(float input) const = 0;
    /// Writes only the values that differ from their defaults.
    virtual void ToXML(const XmlNode& node) const = 0;
    // The caller owns the copy. Each class has to create its own type here, or the terms it adds
    // would be lost.
    virtual std::unique_ptr<IFormulaValue> Copy() const = 0;
};

/// baseValue + linearGrowth * x
class LinearValue : public IFormulaValue
{
public:
    // The defaults are both the starting values and the values that ToXML leaves out. Changing one
    // also changes the meaning of stored elements that lack the attribute.
    static constexpr float linearGrowth_DEFAULT = 0;
    static constexpr float baseValue_DEFAULT = 0;

    LinearValue() = default;
    explicit LinearValue(const XmlNode& node);

    float GetValue(float input) const override;
    void ToXML(const XmlNode& node) const override;
    std::unique_ptr<IFormulaValue> Copy() const override;
    // Not part of IFormulaValue, so a caller needs at least a LinearValue to print a formula.
    virtual std::string ToString() const;

    float LinearGrowth() const { return linearGrowth; }
    void SetLinearGrowth(float value) { linearGrowth = value; }
    float BaseValue() const { return baseValue; }
    void SetBaseValue(float value) { baseValue = value; }

protected:
    float linearGrowth = linearGrowth_DEFAULT;
    float baseValue = baseValue_DEFAULT;
};

/// baseValue + linearGrowth * x + expGrowth * x^exp
class PolynomialValue final : public LinearValue
{
public:
    static constexpr float expGrowth_DEFAULT = 0;
    // Has no effect while expGrowth is 0; setting expGrowth alone gives a quadratic term.
    static constexpr float exp_DEFAULT = 2;

    static void Describe(Type<PolynomialValue>& type);

    PolynomialValue() = default;
    explicit PolynomialValue(const XmlNode& node);

    float GetValue(float input) const override;
    void ToXML(const XmlNode& node) const override;
    std::unique_ptr<IFormulaValue> Copy() const override;
    std::string ToString() const override;

    float ExpGrowth() const { return expGrowth; }
    void SetExpGrowth(float value) { expGrowth = value; }
    float Exp() const { return exp; }
    void SetExp(float value) { exp = value; }

private:
    float expGrowth = expGrowth_DEFAULT;
    float exp = exp_DEFAULT;
};
} // namespace glimmets
