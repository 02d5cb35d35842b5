#include "compose/modernlinkscanner.h"

#include "compose/knowndomains.h"

#include <QChar>

namespace {

// The character classes the rules speak of, by Unicode general category: spaces (Z* and the
// controls, line breaks among them), punctuation (P*), the delimiters < and >, and the letters,
// digits and marks that make up host names.
enum Class : unsigned char { Other, Space, Punct, Delim, Label };

Class classOf(char32_t c)
{
    if (c < 0x80) {
        if (c <= 0x20 || c == 0x7f)
            return Space;
        if (c == '<' || c == '>')
            return Delim;
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return Label;
        switch (c) {
        case '$':
        case '+':
        case '=':
        case '^':
        case '`':
        case '|':
        case '~': return Other; // symbols, not punctuation
        default: return Punct;
        }
    }
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control: return Space;
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other: return Punct;
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return Label;
    default: return Other;
    }
}

bool isSpaceOrDelim(Class c)
{
    return c == Space || c == Delim;
}

// Characters that stay in a path only when more of the address follows them.
bool isTrailingPunct(char16_t c)
{
    return c == u'.' || c == u',' || c == u';' || c == u'?' || c == u'!';
}

bool isMailLocal(char32_t c)
{
    return c == '.' || c == '_' || c == '-' || c == '+' || classOf(c) == Label;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

char16_t asciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

bool matchesAt(const char16_t *d, qsizetype size, qsizetype at, QStringView lowerWord)
{
    if (at < 0 || size - at < lowerWord.size())
        return false;
    for (qsizetype k = 0; k < lowerWord.size(); ++k) {
        if (asciiLower(d[at + k]) != lowerWord[k].unicode())
            return false;
    }
    return true;
}

int closerSlot(char16_t closer)
{
    switch (closer) {
    case u')': return 0;
    case u']': return 1;
    case u'}': return 2;
    case u'"': return 3;
    default: return 4; // '
    }
}

} // namespace

ModernLinkScanner::ModernLinkScanner(QStringView text)
    : m_text(text)
    , m_data(reinterpret_cast<const char16_t *>(text.utf16()))
    , m_size(text.size())
{
}

char32_t ModernLinkScanner::codePointAt(qsizetype at, qsizetype *width) const
{
    const char16_t c = m_data[at];
    if (QChar::isHighSurrogate(c) && at + 1 < m_size && QChar::isLowSurrogate(m_data[at + 1])) {
        if (width)
            *width = 2;
        return QChar::surrogateToUcs4(c, m_data[at + 1]);
    }
    if (width)
        *width = 1;
    return c;
}

char32_t ModernLinkScanner::codePointBefore(qsizetype at) const
{
    const char16_t c = m_data[at - 1];
    if (QChar::isLowSurrogate(c) && at >= 2 && QChar::isHighSurrogate(m_data[at - 2]))
        return QChar::surrogateToUcs4(m_data[at - 2], c);
    return c;
}

bool ModernLinkScanner::next(ModernLink &link)
{
    for (qsizetype i = m_from; i < m_size; ++i) {
        const char16_t c = m_data[i];
        qsizetype start = -1;
        qsizetype end = -1;
        ModernLink::Kind kind = ModernLink::Web;
        if (c == u':') {
            const qsizetype s = i - 6; // "mailto"
            if (s >= m_from && matchesAt(m_data, m_size, s, u"mailto") && startsAfterBoundary(s)) {
                qsizetype at = i + 1;
                while (at < m_size && m_data[at] != u'@' && isMailLocal(m_data[at]))
                    ++at;
                if (at < m_size && m_data[at] == u'@') {
                    start = s;
                    end = mailLinkEnd(i + 1, at, false);
                    kind = ModernLink::MailTo;
                }
            } else if (i + 2 < m_size && m_data[i + 1] == u'/' && m_data[i + 2] == u'/') {
                for (QStringView scheme : {QStringView(u"https"), QStringView(u"http"), QStringView(u"ftp")}) {
                    const qsizetype s = i - scheme.size();
                    if (s >= m_from && matchesAt(m_data, m_size, s, scheme) && startsAfterBoundary(s)) {
                        start = s;
                        end = schemeLinkEnd(i + 3);
                        break;
                    }
                }
            }
        } else if (c == u'w' || c == u'W') {
            if (matchesAt(m_data, m_size, i, u"www.") && wwwStartsAfterBoundary(i)) {
                start = i;
                end = hostAndPathEnd(i, true);
                kind = ModernLink::Www;
                // An e-mail address may start with the same letters ("www.info@example.org").
                if (mailStartsAfterBoundary(i)) {
                    qsizetype at = i;
                    while (at < m_size && m_data[at] != u'@' && isMailLocal(m_data[at]))
                        ++at;
                    if (at < m_size && m_data[at] == u'@') {
                        const qsizetype mailEnd = mailLinkEnd(i, at, true);
                        if (mailEnd > end) {
                            end = mailEnd;
                            kind = ModernLink::Mail;
                        }
                    }
                }
            }
        } else if (c == u'@') {
            qsizetype b = i;
            while (b > m_from) {
                const char32_t before = codePointBefore(b);
                if (!isMailLocal(before))
                    break;
                b -= before > 0xffff ? 2 : 1;
            }
            if (b < i && mailStartsAfterBoundary(b)) {
                start = b;
                end = mailLinkEnd(b, i, true);
                kind = ModernLink::Mail;
            }
        }
        if (end > start && start >= 0) {
            link = {start, end - start, kind};
            m_from = end;
            return true;
        }
    }
    m_from = m_size;
    return false;
}

bool ModernLinkScanner::startsAfterBoundary(qsizetype start) const
{
    if (start == 0)
        return true;
    const char32_t before = codePointBefore(start);
    const Class c = classOf(before);
    return isSpaceOrDelim(c) || (c == Punct && before != '_');
}

bool ModernLinkScanner::wwwStartsAfterBoundary(qsizetype start) const
{
    if (start == 0)
        return true;
    const char32_t before = codePointBefore(start);
    const Class c = classOf(before);
    if (isSpaceOrDelim(c))
        return true;
    switch (before) {
    case '.':
    case ':':
    case '/':
    case '-':
    case '_':
    case '@': return false;
    default: return c == Punct;
    }
}

bool ModernLinkScanner::mailStartsAfterBoundary(qsizetype start) const
{
    if (start == 0)
        return true;
    const char32_t before = codePointBefore(start);
    return isSpaceOrDelim(classOf(before)) || before == '"' || before == '\'' || before == '(';
}

qsizetype ModernLinkScanner::schemeLinkEnd(qsizetype afterSlashes)
{
    // A user name (and password) may come before the host: "ftp://user:secret@host/".
    for (qsizetype j = afterSlashes; j < m_size; ++j) {
        const char16_t c = m_data[j];
        if (c == u'@') {
            const qsizetype end = j > afterSlashes ? hostAndPathEnd(j + 1, false) : -1;
            if (end >= 0)
                return end;
            break;
        }
        if (c == u'/' || c == u'[' || c == u']' || c == u'(' || c == u')' || classOf(c) == Space)
            break;
    }
    return hostAndPathEnd(afterSlashes, false);
}

qsizetype ModernLinkScanner::hostAndPathEnd(qsizetype host, bool needsKnownDomain)
{
    const qsizetype hostStop = hostEnd(host, needsKnownDomain);
    if (hostStop < 0)
        return -1;
    const qsizetype portStop = portAndTerminatorEnd(hostStop);
    if (portStop < 0)
        return -1;
    return pathEnd(portStop);
}

qsizetype ModernLinkScanner::mailLinkEnd(qsizetype localStart, qsizetype at, bool needsKnownDomain) const
{
    if (at <= localStart)
        return -1;
    const qsizetype hostStop = hostEnd(at + 1, needsKnownDomain);
    if (hostStop < 0 || !isHostTerminator(hostStop))
        return -1;
    return hostStop;
}

// The end of a host name of labels joined by single dots, "-" inside a label only, or -1 when
// there is none. Without a scheme the host needs two labels and a known top-level domain.
qsizetype ModernLinkScanner::hostEnd(qsizetype from, bool needsKnownDomain) const
{
    qsizetype j = from;
    qsizetype labels = 0;
    qsizetype lastLabel = from;
    while (j < m_size) {
        qsizetype width = 1;
        if (classOf(codePointAt(j, &width)) != Label)
            break;
        lastLabel = j;
        j += width;
        while (j < m_size) {
            const char32_t c = codePointAt(j, &width);
            if (c != '-' && classOf(c) != Label)
                break;
            j += width;
        }
        if (m_data[j - 1] == u'-')
            return -1; // a label may not end with "-", and the host is no host then
        ++labels;
        if (j + 1 < m_size && m_data[j] == u'.' && classOf(codePointAt(j + 1)) == Label)
            ++j;
        else
            break;
    }
    if (labels == 0)
        return -1;
    if (needsKnownDomain && (labels < 2 || !isKnownTopLevelDomain(m_text.mid(lastLabel, j - lastLabel))))
        return -1;
    return j;
}

// What may follow a host name: anything that is no part of a host (the end, a space, punctuation,
// a symbol such as the backtick around code), but not what would make it part of a longer word:
// "-", "_", ".-", a "." before more of a word, or ":" and a digit that is no port.
bool ModernLinkScanner::isHostTerminator(qsizetype at) const
{
    if (at >= m_size)
        return true;
    const char16_t c = m_data[at];
    switch (c) {
    case u'-':
    case u'_': return false;
    case u':': return !(at + 1 < m_size && isDigit(m_data[at + 1]));
    case u'.': return at + 1 >= m_size || (m_data[at + 1] != u'-' && classOf(codePointAt(at + 1)) != Label);
    default: return classOf(codePointAt(at)) != Label;
    }
}

// The end of an optional ":port" (0 to 65535) after a host, or -1 when what follows does not
// end the host.
qsizetype ModernLinkScanner::portAndTerminatorEnd(qsizetype hostStop) const
{
    qsizetype j = hostStop;
    if (j + 1 < m_size && m_data[j] == u':' && isDigit(m_data[j + 1])) {
        qsizetype k = j + 1;
        long value = 0;
        while (k < m_size && isDigit(m_data[k]) && k - j <= 5) {
            value = value * 10 + (m_data[k] - u'0');
            ++k;
        }
        if (value > 65535)
            return -1;
        j = k;
    }
    return isHostTerminator(j) ? j : -1;
}

// Where the partner of the bracket or quote at opener stands, if it comes before the next space
// or the end; -1 when it does not.
qsizetype ModernLinkScanner::partnerOf(qsizetype opener, char16_t closer)
{
    Miss &miss = m_misses[closerSlot(closer)];
    if (opener >= miss.from && opener < miss.until)
        return -1;
    qsizetype j = opener + 1;
    for (; j < m_size; ++j) {
        const char16_t c = m_data[j];
        if (c == closer)
            return j;
        if (classOf(c) == Space)
            break;
    }
    miss = {opener, j};
    return -1;
}

bool ModernLinkScanner::isBracketOrQuote(char16_t c)
{
    switch (c) {
    case u'(':
    case u'[':
    case u'{':
    case u')':
    case u']':
    case u'}':
    case u'"':
    case u'\'': return true;
    default: return false;
    }
}

// Where the address goes on after the bracket or quote at j when it stays in the address, or -1
// when the address ends before it: an opener stays with its partner, a closer never stays alone,
// and an apostrophe inside a word ("it's") stays without a partner.
qsizetype ModernLinkScanner::keptPairEnd(qsizetype j)
{
    const char16_t c = m_data[j];
    char16_t closer = c;
    switch (c) {
    case u'(': closer = u')'; break;
    case u'[': closer = u']'; break;
    case u'{': closer = u'}'; break;
    case u')':
    case u']':
    case u'}': return -1;
    default: break;
    }
    const qsizetype partner = partnerOf(j, closer);
    // Quotes need something between them; "()" and "[]" are kept as they are.
    if (partner > j + 1 || (partner == j + 1 && closer != c))
        return partner + 1;
    if (c == u'\'' && j + 1 < m_size && (m_data[j + 1] == u'-' || classOf(codePointAt(j + 1)) == Label))
        return j + 1;
    return -1;
}

// Whether the address ends right before position k: at the end, a space or a delimiter, or at a
// bracket or quote that does not stay in it. Sentence punctuation before such a place is no part
// of the address: "(see http://h/p.)".
bool ModernLinkScanner::endsPathAt(qsizetype k)
{
    if (k >= m_size || isSpaceOrDelim(classOf(codePointAt(k))))
        return true;
    return isBracketOrQuote(m_data[k]) && keptPairEnd(k) < 0;
}

// The end of the address after its host: a path, query or fragment starts only with "/", "?"
// or "#". Spaces and delimiters end it; brackets and quotes stay in as pairs; punctuation that
// ends a sentence stays out.
qsizetype ModernLinkScanner::pathEnd(qsizetype from)
{
    if (from >= m_size)
        return from;
    const char16_t first = m_data[from];
    if (first != u'/' && first != u'?' && first != u'#')
        return from;
    qsizetype j = from;
    if (first != u'?')
        ++j; // "?" is handled with the other trailing punctuation below
    while (j < m_size) {
        const char16_t c = m_data[j];
        qsizetype width = 1;
        const Class cls = classOf(codePointAt(j, &width));
        if (isSpaceOrDelim(cls))
            break;
        if (isTrailingPunct(c)) {
            qsizetype k = j;
            while (k < m_size && isTrailingPunct(m_data[k]))
                ++k;
            if (endsPathAt(k))
                break;
            j = k;
            continue;
        }
        if (isBracketOrQuote(c)) {
            const qsizetype kept = keptPairEnd(j);
            if (kept < 0)
                break;
            j = kept;
            continue;
        }
        j += width;
    }
    // A lone "#" or "?" after the host is no fragment or query.
    if (j == from + 1 && first == u'#')
        return from;
    return j;
}
