#include "PhotoReference.h"

#include "text/FracTexte.h"
#include "text/Localisation.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace Kaminor {

namespace {

constexpr Group referenceOrder[StoveGroupCount] = {Group::Body, Group::DoorGlass, Group::Color, Group::Side,
                                                   Group::Plate, Group::Tablet, Group::DoorLogs};

// The groups that every reference gives: their options all have a piece.
constexpr Group requiredGroups[] = {Group::DoorGlass, Group::Color, Group::Side};

// Hyphens as a word processor or a PDF reader may hand them back.
bool isDash(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || (u >= 0x2010 && u <= 0x2015) || u == 0x2212 || u == 0xFE63 || u == 0xFF0D;
}

struct Piece {
    QString text;
    qsizetype position = -1;
    Group group = Group::Body;
    int index = -1;
};

// The group and index of an option's piece, hyphen included ("-DPSE").
std::optional<std::pair<Group, int>> optionOfPiece(const QString& piece)
{
    for (int g = 1; g < StoveGroupCount; ++g) {
        const Group group = referenceOrder[g];
        for (int i = 0; i < groupSize(group); ++i) {
            const QString code = codePiece(group, i);
            if (!code.isEmpty() && code.compare(piece, Qt::CaseInsensitive) == 0)
                return std::make_pair(group, i);
        }
    }
    return std::nullopt;
}

int modelOfCode(const QString& code)
{
    for (int i = 0; i < groupSize(Group::Body); ++i)
        if (codePiece(Group::Body, i).compare(code, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

ReferenceReading fault(ReferenceReading::Fault kind, const Piece& piece)
{
    ReferenceReading r;
    r.fault = kind;
    r.part = piece.text;
    r.position = piece.position;
    return r;
}

// The stone of sides, top plate or tablet (1 granite, 2 serpentino, 3 ceramic), 0 for none.
int stoneOf(Group group, int index)
{
    if (group == Group::Side)
        return index >= 3 ? index - 2 : 0;
    return index;
}

QString groupCaption(Group group)
{
    namespace T = Localisation;
    switch (group) {
    case Group::Body: return T::GrBoxBody();
    case Group::DoorGlass: return T::GrBoxDoorGlass();
    case Group::Color: return T::GrBoxBodCol();
    case Group::Side: return T::GrBoxStoveSide();
    case Group::Plate: return T::GrBoxPlate();
    case Group::Tablet: return T::GrBoxTablet();
    case Group::DoorLogs: return T::GrBoxDoorLogs();
    case Group::CredImp: return T::GrBoxCredImp();
    case Group::TVA: return T::GrBoxTVA();
    }
    return QString();
}

QString codesOf(Group group)
{
    QStringList codes;
    for (int i = 0; i < groupSize(group); ++i)
        if (const QString code = codePiece(group, i); !code.isEmpty())
            codes << code;
    return codes.join(QStringLiteral(", "));
}

// The template with its markers replaced by the values, in order.
QString fill(const QString& templateText, const QStringList& values)
{
    QString text = Fncts::FracTexte(templateText, 1);
    for (qsizetype i = 0; i < values.size(); ++i)
        text += values.at(i) + Fncts::FracTexte(templateText, qint16(i + 2));
    return text;
}

} // namespace

QString referenceLink(const QString& reference)
{
    return ReferenceScheme + QLatin1Char(':') + reference;
}

ReferenceReading readReference(const QString& given)
{
    using Fault = ReferenceReading::Fault;
    QString text = given;
    for (QChar& c : text)
        if (isDash(c))
            c = QLatin1Char('-');

    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto trim = [&] {
        while (begin < end && text.at(begin).isSpace())
            ++begin;
        while (end > begin && text.at(end - 1).isSpace())
            --end;
    };
    trim();
    const QString scheme = ReferenceScheme + QLatin1Char(':');
    if (QStringView(text).sliced(begin, end - begin).startsWith(scheme, Qt::CaseInsensitive)) {
        begin += scheme.size();
        if (QStringView(text).sliced(begin, end - begin).startsWith(u"//"))
            begin += 2;
        if (end > begin && text.at(end - 1) == QLatin1Char('/'))
            --end;
        trim();
    }
    if (begin == end) {
        ReferenceReading r;
        r.fault = Fault::Empty;
        return r;
    }

    // The model code, then each hyphen with what follows it up to the next one.
    const auto nextDash = [&](qsizetype from) {
        const qsizetype at = text.indexOf(QLatin1Char('-'), from);
        return at < 0 || at > end ? end : at;
    };
    const qsizetype firstDash = nextDash(begin);
    const Piece model{text.mid(begin, firstDash - begin), begin, Group::Body, -1};
    QList<Piece> pieces;
    for (qsizetype at = firstDash; at < end;) {
        const qsizetype next = nextDash(at + 1);
        pieces.append({text.mid(at, next - at), at});
        at = next;
    }

    Selection selection;
    selection.plate = 0;
    selection.tablet = 0;
    selection.doorLogs = 2; // "Sans": a reference without the piece has no log-store door
    if (model.text.isEmpty()) {
        ReferenceReading r = fault(Fault::MissingPiece, model);
        r.group = Group::Body;
        return r;
    }
    selection.body = qint16(modelOfCode(model.text));
    if (selection.body < 0)
        return fault(Fault::UnknownModel, model);

    for (Piece& piece : pieces) {
        const auto option = optionOfPiece(piece.text);
        if (!option)
            return fault(Fault::UnknownPiece, piece);
        piece.group = option->first;
        piece.index = option->second;
    }
    Group previous = Group::Body;
    for (const Piece& piece : pieces) {
        if (piece.group <= previous)
            return fault(Fault::MisplacedPiece, piece);
        previous = piece.group;
    }
    const auto pieceOf = [&](Group group) -> const Piece* {
        for (const Piece& piece : pieces)
            if (piece.group == group)
                return &piece;
        return nullptr;
    };
    for (Group group : requiredGroups) {
        if (pieceOf(group))
            continue;
        // Where the missing piece should stand: before the first piece of a later group.
        Piece missing;
        missing.position = end;
        for (const Piece& piece : pieces)
            if (piece.group > group) {
                missing.position = piece.position;
                break;
            }
        ReferenceReading r = fault(Fault::MissingPiece, missing);
        r.group = group;
        return r;
    }
    for (const Piece& piece : pieces)
        selection.setIndex(piece.group, qint16(piece.index));

    // Judged as it stands: nothing to couple, no model change.
    const Evaluation ev = evaluate(selection, selection);
    if (!ev.accepted) {
        const Piece* blamed = nullptr;
        const Piece* other = &model;
        switch (ev.refusal) {
        case Refusal::LogStoreDoorOnOrvo: blamed = pieceOf(Group::DoorLogs); break;
        case Refusal::TabletOffTessa: blamed = pieceOf(Group::Tablet); break;
        case Refusal::PrintedGlassOnGrey:
            blamed = pieceOf(Group::DoorGlass);
            other = pieceOf(Group::Color);
            break;
        case Refusal::StonesDisagree: {
            // The pairs in the order the rules compare them; the later piece of the first pair that clashes.
            const std::pair<Group, Group> pairs[] = {
                {Group::Side, Group::Plate}, {Group::Side, Group::Tablet}, {Group::Plate, Group::Tablet}};
            for (const auto& [first, second] : pairs) {
                const int a = stoneOf(first, selection.index(first));
                const int b = stoneOf(second, selection.index(second));
                if (a != 0 && b != 0 && a != b) {
                    other = pieceOf(first);
                    blamed = pieceOf(second);
                    break;
                }
            }
            break;
        }
        case Refusal::None: break;
        }
        ReferenceReading r = blamed ? fault(Fault::Refused, *blamed) : fault(Fault::Refused, model);
        r.refusal = ev.refusal;
        r.other = other ? other->text : QString();
        return r;
    }

    ReferenceReading r;
    r.selection = ev.adjusted;
    r.reference = ev.reference;
    return r;
}

QString referenceFaultText(const ReferenceReading& r)
{
    namespace T = Localisation;
    using Fault = ReferenceReading::Fault;
    switch (r.fault) {
    case Fault::None:
    case Fault::Empty: return QString();
    case Fault::UnknownModel: return fill(T::Txt_RefModeleInconnu(), {r.part, codesOf(Group::Body)});
    case Fault::UnknownPiece: return fill(T::Txt_RefPieceInconnue(), {r.part});
    case Fault::MisplacedPiece: {
        QStringList groups;
        for (Group group : referenceOrder)
            groups << groupCaption(group);
        return fill(T::Txt_RefPieceMalPlacee(), {r.part, groups.join(QStringLiteral(", "))});
    }
    case Fault::MissingPiece: return fill(T::Txt_RefPieceManquante(), {groupCaption(r.group), codesOf(r.group)});
    case Fault::Refused:
        switch (r.refusal) {
        case Refusal::LogStoreDoorOnOrvo: return fill(T::Txt_RefOrvoSansBucher(), {T::RdBtnBody_OV(), r.part});
        case Refusal::TabletOffTessa: return fill(T::Txt_RefTabletteTessa(), {T::RdBtnBody_TS(), r.part});
        case Refusal::PrintedGlassOnGrey: return fill(T::Txt_RefGrisSerigraphie(), {r.part, r.other});
        case Refusal::StonesDisagree: return fill(T::Txt_RefPierres(), {r.other, r.part});
        case Refusal::None: break;
        }
        break;
    }
    return QString();
}

} // namespace Kaminor
