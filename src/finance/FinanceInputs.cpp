/*
 * Converts the finance settings, whose numbers are held as typed text, into checked numeric
 * inputs. ReadFinanceInputs copies the choices and asks a FieldReader for the numbers those
 * choices use. Each reader method parses one field and tests its range, and a failure leaves as a
 * FinanceError carrying the field's key. Fields are read in a fixed order, so the first bad one is
 * the one reported.
 */
#include "FinanceInputs.h"

#include "CalcError.h"
#include "numtext.h"

namespace ventaro {
namespace {

// Holds a reference to the settings, which must outlive the reader.
class FieldReader {
public:
    explicit FieldReader(const FinanceSettings& settings) : settings_(settings) {}

    long double Real(const char* key) const
    {
        const std::string text = FinanceFieldText(settings_, key);
        try {
            return ParseReal(text);
        } catch (const CalcError&) {
            // Every CalcError from the parser ends here, so a number too large for 80 bits gets
            // this message too. Refuse never returns, which is why no value is needed after the
            // catch.
            Refuse(key, "'" + text + "' is not a number");
        }
    }

    int Whole(const char* key, int low, int high, const std::string& range) const
    {
        const std::string text = FinanceFieldText(settings_, key);
        int32_t value = 0;
        try {
            value = ParseInteger(text);
        } catch (const CalcError&) {
            Refuse(key, "a whole number " + range + ", not '" + text + "'");
        }
        // Both limits are inclusive, and a number out of range reads the same as text that is no
        // whole number.
        if (value < low || value > high) Refuse(key, "a whole number " + range + ", not '" + text + "'");
        return value;
    }

    long double Rate(const char* key) const
    {
        const long double value = Real(key);
        // At -1 the growth factor 1 + rate would be zero, and the debt and discounting code
        // divides by such factors. Negative rates above -1 pass. The negated test would refuse a
        // NaN as well.
        if (!(value > -1)) Refuse(key, "a rate above -1, not '" + FinanceFieldText(settings_, key) + "'");
        return value;
    }

    long double Share(const char* key) const
    {
        const long double value = Real(key);
        if (!(value >= 0 && value <= 1))
            Refuse(key, "a fraction from 0 to 1, not '" + FinanceFieldText(settings_, key) + "'");
        return value;
    }

    long double Positive(const char* key) const
    {
        const long double value = Real(key);
        if (!(value > 0)) Refuse(key, "a number above 0, not '" + FinanceFieldText(settings_, key) + "'");
        return value;
    }

    long double NotNegative(const char* key) const
    {
        const long double value = Real(key);
        if (!(value >= 0)) Refuse(key, "a number of 0 or more, not '" + FinanceFieldText(settings_, key) + "'");
        return value;
    }

private:
    [[noreturn]] static void Refuse(const char* key, const std::string& what)
    {
        throw FinanceError(key, std::string(FinanceFieldOf(key).caption) + ": " + what);
    }

    const FinanceSettings& settings_;
};

}  // namespace

FinanceInputs ReadFinanceInputs(const FinanceSettings& settings, int constructionYears, int commercialPeriod)
{
    const FieldReader read(settings);
    FinanceInputs in;
    in.inflationRate = read.Rate("inflationRate");
    in.priceEscalation = read.Rate("priceEscalation");
    in.lossTreatment = settings.lossTreatment;
    in.depreciation = settings.depreciation;
    in.makeUp = settings.makeUp;
    // Fields that the chosen kind does not use are never parsed, so invalid text in them raises no
    // error and the FinanceInputs default stays.
    if (in.depreciation == DepreciationKind::StraightLine)
        in.depreciationYears = read.Whole("depreciationYears", 1, 100, "from 1 to 100");
    if (in.depreciation != DepreciationKind::None) in.bonusDepreciation = read.Share("bonusDepreciation");

    in.credit = settings.credit;
    if (in.credit == CreditKind::Itc) in.itcRate = read.Share("itcRate");
    if (in.credit == CreditKind::Ptc) {
        in.ptcUSDPerKWh = read.NotNegative("ptcUSDPerKWh");
        // Zero years are accepted here, unlike for depreciationYears, which is a divisor.
        in.ptcYears = read.Whole("ptcYears", 0, 100, "from 0 to 100");
        in.ptcIndexed = settings.ptcIndexed;
    }
    if (in.credit != CreditKind::None) in.creditPrice = read.Share("creditPrice");

    in.debt = settings.debt;
    if (in.debt == DebtKind::Share) {
        in.debtShare = read.Share("debtShare");
        in.repayment = settings.repayment;
    }
    if (in.debt == DebtKind::Dscr) {
        // Must be above zero because the sculpted service is the cash flow divided by it.
        in.targetDSCR = read.Positive("targetDSCR");
        in.maxDebtShare = read.Share("maxDebtShare");
    }
    if (in.debt != DebtKind::None) {
        in.interestRate = read.Rate("interestRate");
        in.constructionInterestRate = read.Rate("constructionInterestRate");
        // The upper limit depends on the project: with 3 construction years, "4" is refused and
        // the message names the 3. Were the limit below 1, no entry would pass.
        in.drawFromYear = read.Whole("drawFromYear", 1, constructionYears,
                                     "from 1 to the construction years (" + IntegerText(constructionYears) + ")");
        in.tenorYears = read.Whole("tenorYears", 1, commercialPeriod,
                                   "from 1 to the commercial period (" + IntegerText(commercialPeriod) + ")");
    }
    return in;
}

}  // namespace ventaro
