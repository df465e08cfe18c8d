#include "paste/paste_words.h"

// The words are UTF-8, as the pasted text is. ASCII words match full-width
// letters and any case (CharKey).

namespace velkaro::paste {

// The words of a column-header row and the role of their column.
const HeaderWord kHeaderWordTable[] = {
    {"nr.", ColumnRole::Number},
    {"n°", ColumnRole::Number},
    {"nº", ColumnRole::Number},
    {Chars(u8"n.º"), ColumnRole::Number},
    {Chars(u8"n.°"), ColumnRole::Number},
    // Spanish and Portuguese encyclopedias' columns: "N.º | Título | Escritor(es) | Duración".
    {"escritor(es)", ColumnRole::Other},
    {"escritores", ColumnRole::Other},
    {"compositor(es)", ColumnRole::Other},
    {"compositores", ColumnRole::Other},
    {"autor(es)", ColumnRole::Other},
    {"productor(es)", ColumnRole::Other},
    {"produtor(es)", ColumnRole::Other},
    {Chars(u8"intérprete"), ColumnRole::Artist},
    {Chars(u8"intérprete(s)"), ColumnRole::Artist},
    {"n.", ColumnRole::Number},
    {"titel", ColumnRole::Title},
    {"titre", ColumnRole::Title},
    {Chars(u8"título"), ColumnRole::Title},
    {"titolo", ColumnRole::Title},
    {Chars(u8"название"), ColumnRole::Title},
    {Chars(u8"곡명"), ColumnRole::Title},
    {Chars(u8"제목"), ColumnRole::Title},
    {Chars(u8"曲目"), ColumnRole::Title},
    {Chars(u8"歌名"), ColumnRole::Title},
    {Chars(u8"編號"), ColumnRole::Number},
    {Chars(u8"编号"), ColumnRole::Number},
    {Chars(u8"번호"), ColumnRole::Number},
    {Chars(u8"트랙"), ColumnRole::Number},
    {Chars(u8"비고"), ColumnRole::Other},
    // Encyclopedias in other languages: Spanish and Portuguese, Russian,
    // Dutch, Korean and Chinese columns, and cells that name two credits.
    {Chars(u8"n.º"), ColumnRole::Number},
    {Chars(u8"nº."), ColumnRole::Number},
    {Chars(u8"№"), ColumnRole::Number},
    {"faixa", ColumnRole::Number},
    {"pista", ColumnRole::Number},
    {Chars(u8"曲序"), ColumnRole::Number},
    {Chars(u8"序號"), ColumnRole::Number},
    {Chars(u8"序号"), ColumnRole::Number},
    {Chars(u8"canción"), ColumnRole::Title},
    {Chars(u8"canção"), ColumnRole::Title},
    {Chars(u8"歌曲"), ColumnRole::Title},
    {Chars(u8"duração"), ColumnRole::Length},
    {"lengte", ColumnRole::Length},
    {Chars(u8"длина"), ColumnRole::Length},
    {Chars(u8"время"), ColumnRole::Length},
    {Chars(u8"길이"), ColumnRole::Length},
    {Chars(u8"长度"), ColumnRole::Length},
    {Chars(u8"長度"), ColumnRole::Length},
    {Chars(u8"时长"), ColumnRole::Length},
    {"escritor", ColumnRole::Other},
    {"escritores", ColumnRole::Other},
    {"escritor(es)", ColumnRole::Other},
    {"compositor", ColumnRole::Other},
    {"compositores", ColumnRole::Other},
    {"compositor(es)", ColumnRole::Other},
    {"autor(es)", ColumnRole::Other},
    {"productor", ColumnRole::Other},
    {"productor(es)", ColumnRole::Other},
    {"produtor", ColumnRole::Other},
    {"produtor(es)", ColumnRole::Other},
    {"letrista", ColumnRole::Other},
    {"autore", ColumnRole::Other},
    {"autore/i", ColumnRole::Other},
    {"autori/e", ColumnRole::Other},
    {"text/musik", ColumnRole::Other},
    {"paroles/musique", ColumnRole::Other},
    {"testo/musica", ColumnRole::Other},
    {Chars(u8"letra/música"), ColumnRole::Other},
    {"schrijver(s)", ColumnRole::Other},
    {"tekst", ColumnRole::Other},
    {"muziek", ColumnRole::Other},
    {Chars(u8"автор"), ColumnRole::Other},
    {Chars(u8"авторы"), ColumnRole::Other},
    {Chars(u8"музыка"), ColumnRole::Other},
    {Chars(u8"слова"), ColumnRole::Other},
    {Chars(u8"프로듀서"), ColumnRole::Other},
    {Chars(u8"编曲"), ColumnRole::Other},
    {Chars(u8"編曲者"), ColumnRole::Other},
    {Chars(u8"填詞"), ColumnRole::Other},
    {Chars(u8"填词"), ColumnRole::Other},
    {Chars(u8"作詞者"), ColumnRole::Other},
    {Chars(u8"監製"), ColumnRole::Other},
    {Chars(u8"监制"), ColumnRole::Other},
    {Chars(u8"備註"), ColumnRole::Other},
    {Chars(u8"备注"), ColumnRole::Other},
    {"interpret", ColumnRole::Artist},
    {Chars(u8"interprète"), ColumnRole::Artist},
    {"artiste", ColumnRole::Artist},
    {"artista", ColumnRole::Artist},
    // Italian, Spanish and Dutch compilations name the performer so.
    {"interprete", ColumnRole::Artist},
    {"interpreti", ColumnRole::Artist},
    {"cantante", ColumnRole::Artist},
    {"artiest", ColumnRole::Artist},
    // German, Polish, Dutch and Swedish encyclopedias' columns.
    {Chars(u8"künstler"), ColumnRole::Artist},
    {"interpreten", ColumnRole::Artist},
    {Chars(u8"sänger"), ColumnRole::Artist},
    {"wykonawca", ColumnRole::Artist},
    {Chars(u8"tytuł"), ColumnRole::Title},
    {Chars(u8"låt"), ColumnRole::Title},
    {"czas", ColumnRole::Length},
    {"duur", ColumnRole::Length},
    {Chars(u8"längd"), ColumnRole::Length},
    {Chars(u8"исполнитель"), ColumnRole::Artist},
    {Chars(u8"아티스트"), ColumnRole::Artist},
    {Chars(u8"가수"), ColumnRole::Artist},
    {Chars(u8"歌手"), ColumnRole::Artist},
    {Chars(u8"länge"), ColumnRole::Length},
    {"dauer", ColumnRole::Length},
    {Chars(u8"durée"), ColumnRole::Length},
    {Chars(u8"duración"), ColumnRole::Length},
    {"durata", ColumnRole::Length},
    {Chars(u8"длительность"), ColumnRole::Length},
    {Chars(u8"재생 시간"), ColumnRole::Length},
    {Chars(u8"시간"), ColumnRole::Length},
    {Chars(u8"時長"), ColumnRole::Length},
    {"musik", ColumnRole::Other},
    {"text", ColumnRole::Other},
    {"komponist", ColumnRole::Other},
    {"auteur", ColumnRole::Other},
    {"auteurs", ColumnRole::Other},
    {"compositeur", ColumnRole::Other},
    {"compositeurs", ColumnRole::Other},
    {"paroles", ColumnRole::Other},
    {"musique", ColumnRole::Other},
    {"autor", ColumnRole::Other},
    {"autores", ColumnRole::Other},
    {"autori", ColumnRole::Other},
    {"letra", ColumnRole::Other},
    {Chars(u8"música"), ColumnRole::Other},
    {"testo", ColumnRole::Other},
    {"musica", ColumnRole::Other},
    {Chars(u8"작사"), ColumnRole::Other},
    {Chars(u8"작곡"), ColumnRole::Other},
    {Chars(u8"편곡"), ColumnRole::Other},
    {Chars(u8"作词"), ColumnRole::Other},
    {Chars(u8"作曲者"), ColumnRole::Other},
    {"no.", ColumnRole::Number},
    {"n0.", ColumnRole::Number},  // "No." typed with a zero, as some review sites' tables have it
    {Chars(u8"№"), ColumnRole::Number},
    {"no", ColumnRole::Number},
    {"#", ColumnRole::Number},
    {"track", ColumnRole::Number},
    {"tr.", ColumnRole::Number},
    {"position", ColumnRole::Number},
    {"pos.", ColumnRole::Number},
    {Chars(u8"曲順"), ColumnRole::Number},
    {Chars(u8"番号"), ColumnRole::Number},
    {Chars(u8"トラック"), ColumnRole::Number},
    {Chars(u8"ナンバー"), ColumnRole::Number},
    {"title", ColumnRole::Title},
    {"titles", ColumnRole::Title},
    {"song", ColumnRole::Title},
    {"song title", ColumnRole::Title},
    {"track title", ColumnRole::Title},
    {"name", ColumnRole::Title},
    {"track name", ColumnRole::Title},
    {Chars(u8"曲名"), ColumnRole::Title},
    {Chars(u8"タイトル"), ColumnRole::Title},
    {Chars(u8"楽曲名"), ColumnRole::Title},
    {Chars(u8"曲タイトル"), ColumnRole::Title},
    {Chars(u8"収録曲"), ColumnRole::Title},
    {"artist", ColumnRole::Artist},
    {"artists", ColumnRole::Artist},
    {"artist(s)", ColumnRole::Artist},
    {"performer", ColumnRole::Artist},
    {"performer(s)", ColumnRole::Artist},
    {"performed by", ColumnRole::Artist},
    {"singer", ColumnRole::Artist},
    {"vocals", ColumnRole::Artist},
    {Chars(u8"アーティスト"), ColumnRole::Artist},
    {Chars(u8"アーティスト名"), ColumnRole::Artist},
    {Chars(u8"歌"), ColumnRole::Artist},
    {Chars(u8"歌手"), ColumnRole::Artist},
    {Chars(u8"歌唱"), ColumnRole::Artist},
    {Chars(u8"演奏"), ColumnRole::Artist},
    {Chars(u8"演奏者"), ColumnRole::Artist},
    {Chars(u8"うた"), ColumnRole::Artist},
    {Chars(u8"歌唱者"), ColumnRole::Artist},
    {Chars(u8"歌い手"), ColumnRole::Artist},
    {Chars(u8"ボーカル"), ColumnRole::Artist},
    {Chars(u8"出演者"), ColumnRole::Artist},
    {Chars(u8"演者"), ColumnRole::Artist},
    {"vocal", ColumnRole::Artist},
    {"length", ColumnRole::Length},
    {"time", ColumnRole::Length},
    {"duration", ColumnRole::Length},
    {Chars(u8"時間"), ColumnRole::Length},
    {Chars(u8"再生時間"), ColumnRole::Length},
    {Chars(u8"収録時間"), ColumnRole::Length},
    {Chars(u8"長さ"), ColumnRole::Length},
    {"writer", ColumnRole::Other},
    {"writers", ColumnRole::Other},
    {"writer(s)", ColumnRole::Other},
    {"written by", ColumnRole::Other},
    {"lyrics", ColumnRole::Other},
    {"lyricist", ColumnRole::Other},
    {"lyricist(s)", ColumnRole::Other},
    {"lyrics by", ColumnRole::Other},
    {"music", ColumnRole::Other},
    {"music by", ColumnRole::Other},
    {"composer", ColumnRole::Other},
    {"composer(s)", ColumnRole::Other},
    {"composers", ColumnRole::Other},
    {"producer", ColumnRole::Other},
    {"producer(s)", ColumnRole::Other},
    {"producers", ColumnRole::Other},
    {"arranger", ColumnRole::Other},
    {"arranger(s)", ColumnRole::Other},
    {"original artist", ColumnRole::Other},
    {"original artist(s)", ColumnRole::Other},
    {"album", ColumnRole::Other},
    {"genre", ColumnRole::Other},
    {"year", ColumnRole::Other},
    {"date added", ColumnRole::Other},
    {"date", ColumnRole::Other},
    {"added", ColumnRole::Other},
    {"plays", ColumnRole::Other},
    {"price", ColumnRole::Other},
    {"rating", ColumnRole::Other},
    {"grouping", ColumnRole::Other},
    {"comments", ColumnRole::Other},
    {"notes", ColumnRole::Other},
    {"note", ColumnRole::Other},
    {"kind", ColumnRole::Other},
    {"size", ColumnRole::Other},
    {"bit rate", ColumnRole::Other},
    {"sample rate", ColumnRole::Other},
    {"disc", ColumnRole::Other},
    {"disc number", ColumnRole::Other},
    {"track number", ColumnRole::Number},
    {"work", ColumnRole::Other},
    {"movement", ColumnRole::Other},
    {"movement number", ColumnRole::Other},
    {Chars(u8"作詞"), ColumnRole::Other},
    {Chars(u8"作曲"), ColumnRole::Other},
    {Chars(u8"編曲"), ColumnRole::Other},
    {Chars(u8"作詞・作曲"), ColumnRole::Other},
    {Chars(u8"作詞/作曲"), ColumnRole::Other},
    {Chars(u8"作詞作曲"), ColumnRole::Other},
    // A soundtrack's one credit column for the composer who also arranged.
    {Chars(u8"作・編曲"), ColumnRole::Other},
    {Chars(u8"作曲・編曲"), ColumnRole::Other},
    {Chars(u8"プロデューサー"), ColumnRole::Other},
    {Chars(u8"原曲"), ColumnRole::Other},
    {Chars(u8"原曲アーティスト"), ColumnRole::Other},  // a cover's original artist
    {Chars(u8"備考"), ColumnRole::Other},
    // A remarks column beside the title: its cells are notes, never the performer.
    {Chars(u8"メモ"), ColumnRole::Other},
    {Chars(u8"コメント"), ColumnRole::Other},
    {Chars(u8"解説"), ColumnRole::Other},
    {Chars(u8"注記"), ColumnRole::Other},
    {"memo", ColumnRole::Other},
    {"comment", ColumnRole::Other},
    {"remarks", ColumnRole::Other},
    {"remark", ColumnRole::Other},
    {Chars(u8"価格"), ColumnRole::Other},
    {Chars(u8"試聴"), ColumnRole::Other},
    {Chars(u8"購入"), ColumnRole::Other},
    {Chars(u8"アルバム"), ColumnRole::Other},
    {Chars(u8"ジャンル"), ColumnRole::Other},
    {Chars(u8"タイアップ"), ColumnRole::Other},
    {Chars(u8"収録"), ColumnRole::Other},
};

// Whole lines that head a track list.
const std::string_view kHeadingTable[] = {
    "track listing",
    "track listings",
    "tracklisting",
    "tracklist",
    "track list",
    "tracks",
    "track",
    "songs",
    "song list",
    "setlist",
    "set list",
    "encore",
    "encores",
    // The same in the languages of European news pages: "Scaletta", an
    // encore's "Bis" or "Zugabe", a Spanish page's "Repertorio".
    "scaletta",
    "la scaletta",
    "bis",
    "zugabe",
    "repertorio",
    // A setlist's parts: the main set before its encores.
    "main set",
    "first set",
    "second set",
    "third set",
    "1st set",
    "2nd set",
    "3rd set",
    Chars(u8"本編"),
    Chars(u8"ダブルアンコール"),
    // The encore in German and French.
    "zugabe",
    "zugaben",
    "rappel",
    Chars(u8"트랙 리스트"),
    Chars(u8"수록곡"),
    Chars(u8"アンコール"),
    "contents",
    "standard edition",
    "deluxe edition",
    "bonus tracks",
    "bonus track",
    "listing",
    Chars(u8"収録曲"),
    Chars(u8"収録曲目"),
    Chars(u8"収録楽曲"),
    Chars(u8"曲目"),
    Chars(u8"曲目リスト"),
    Chars(u8"トラックリスト"),
    Chars(u8"収録内容"),
    Chars(u8"セットリスト"),
    Chars(u8"内容"),
    Chars(u8"ボーナストラック"),
    Chars(u8"トラック"),
    Chars(u8"初回限定盤"),
    Chars(u8"通常盤"),
    "cd",
    "cd+dvd",
    "cd + dvd",
    "cd+blu-ray",
    "cd + blu-ray",
    Chars(u8"収録曲一覧"),
    Chars(u8"曲リスト"),
};

// An encyclopedia's other sections, which head a line only after a section
// number ("4 Personnel", 「5 脚注」): alone, such a line may be a title.
const std::string_view kSectionWordTable[] = {
    "background",
    "personnel",
    "credits",
    "charts",
    "references",
    "notes",
    "see also",
    "external links",
    "release history",
    "reception",
    "contents",
    Chars(u8"概要"),
    Chars(u8"脚注"),
    Chars(u8"出典"),
    Chars(u8"参考文献"),
    Chars(u8"関連項目"),
    Chars(u8"外部リンク"),
    Chars(u8"参加ミュージシャン"),
    Chars(u8"각주"),
    Chars(u8"참고 문헌"),
    Chars(u8"외부 링크"),
    Chars(u8"참여진"),
    Chars(u8"参考资料"),
    Chars(u8"參考資料"),
    Chars(u8"注释"),
    Chars(u8"註釋"),
    Chars(u8"外部連結"),
    Chars(u8"外部链接"),
};

// Headings that may follow a few words of their own ("Tonight's setlist",
// "Full tracklist", 「当日のセットリスト」); not "tracks" or "songs", which
// end titles ("Railroad Tracks").
const std::string_view kHeadingTailTable[] = {
    "setlist",
    "set list",
    "tracklist",
    "track list",
    "tracklisting",
    "track listing",
    // "Ecco la scaletta", an Italian page's.
    "scaletta",
    Chars(u8"セットリスト"),
    Chars(u8"セトリ"),
    Chars(u8"収録曲"),
};

// Articles before a heading word that opens a heading: "The setlist of
// the night", "La scaletta del concerto", "El setlist de anoche".
const std::string_view kHeadingArticleTable[] = {
    "the", "la", "il", "lo", "el", "o", "a", "de", "het", "die", "der", "das",
};

// A word that, with a number after it, heads a disc.
const std::string_view kDiscWordTable[] = {
    "disc",
    "disk",
    "cd",
    Chars(u8"ディスク"),
};

// A word that, with a letter or number, heads a side of a record or a part
// of a show, maybe with the part's name after a dash or colon.
const std::string_view kSideWordTable[] = {
    "side",
    "hour",  // a radio show's playlist by the hour
    "part",  // a show's parts: "Part 1", "Part 2 — Requests"
    "segment", "teil", "stunde", "parte",
    // A concert's sets and encores as a setlist numbers them: "Set 2", "Set 2: 21:15", "Encore 1", 「アンコール2」.
    "set", "encore", Chars(u8"アンコール"),
    "zugabe",  // "Zugabe 2"
};

// Numbers written as words, one first.
const std::string_view kNumberWordTable[] = {
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
};

// Lines that open with these close a track list.
const std::string_view kFooterTable[] = {
    "total length",
    "total time",
    "total running time",
    "total playing time",
    "total duration",
    "running time",
    Chars(u8"合計時間"),
    Chars(u8"総再生時間"),
    Chars(u8"総収録時間"),
    Chars(u8"収録時間"),
    Chars(u8"トータルタイム"),
    Chars(u8"トータル"),
    "total",
    // A shop's reviews under its list, alone on their line.
    "customer reviews",
    Chars(u8"カスタマーレビュー"),
};

// "12 tracks", 「全12曲」: a count and one of these closes a list.
const std::string_view kFooterCountTable[] = {
    "tracks",
    "songs",
    Chars(u8"曲"),
    Chars(u8"曲収録"),
    // A page's share and comment counters under the list: "0 Shares".
    "shares",
    "comments",
};

// Lines of a page's frame that open with these, whatever follows ("Last
// updated: Tuesday 3 March 2021", a sponsor's line): no track. Letters
// beyond ASCII are matched as written, so a capital's form has a row too.
const std::string_view kPageFooterTable[] = {
    "last updated",
    "last update",
    "last modified",
    "ultimo aggiornamento",
    Chars(u8"última atualização"),
    Chars(u8"Última atualização"),
    Chars(u8"última actualización"),
    Chars(u8"Última actualización"),
    "letzte aktualisierung",
    "zuletzt aktualisiert",
    Chars(u8"dernière mise à jour"),
    "laatst bijgewerkt",
    "updated on",
    Chars(u8"mis à jour le"),
    "actualizado el",
    "aggiornato il",
    "aktualisiert am",
    Chars(u8"更新日時"),
    Chars(u8"最終更新"),
    Chars(u8"最終更新日"),
    // A news article's credit to the page it took the list from, under it:
    // "Fonte: …", "Fuente: …", with the colon, as "Source" may open a title.
    "source:",
    "fonte:",
    "fuente:",
    "quelle:",
    "bron:",
    Chars(u8"källa:"),
    Chars(u8"źródło:"),
    Chars(u8"Źródło:"),
    "zdroj:",
    "sponsored by",
    "sponsored content",
    "advertisement",
    "paid partnership",
    "anzeige",
    "werbung",
    "publicidad",
    Chars(u8"pubblicità"),
    Chars(u8"publicité"),
    Chars(u8"スポンサーリンク"),
    Chars(u8"スポンサードリンク"),
    Chars(u8"広告"),
};

// A shop's or review's rating, which closes its list: "4.7 out of 5 stars",
// "4,5 von 5 Sternen", 「5つ星のうち4.7」. The words between the two numbers,
// or before the only one, and the words that may follow the last.
const RatingForm kRatingFormTable[] = {
    {"", "out of"}, {"rated", "out of"}, {"", "von"}, {"", "sur"}, {Chars(u8"5つ星のうち"), ""},
};
const std::string_view kRatingUnitTable[] = {
    "stars", "star", "sternen", "sterne", Chars(u8"étoiles"), "estrellas", "stelle",
};

// Words of a setlist's bracketed note that another song was quoted inside
// this one: "("Foxy Lady" snippet)", "(Heroes tease)". A note of the page,
// not of the recording; a tag sung in the song ("Song/(Tag)") is written
// without them and stays.
const SnippetWord kSnippetWordTable[] = {
    {"snippet", "Snippet"}, {"snippets", "Snippets"}, {"tease", "Tease"}, {"teases", "Teases"}, {"teaser", "Teaser"},
};

// A shop's count of its ratings under the rating: "1,204 ratings",
// 「312個の評価」.
const std::string_view kRatingCountTable[] = {
    "ratings",
    "global ratings",
    "reviews",
    "customer reviews",
    Chars(u8"個の評価"),
    Chars(u8"件のレビュー"),
    Chars(u8"件のカスタマーレビュー"),
};

// The words of a footnote's legend after its mark: "[b] signifies a
// co-producer", "^a denotes an additional producer", "* denotes a bonus track".
const std::string_view kLegendWordTable[] = {
    "signifies", "denotes", "indicates", "designates", "means",
};

// A line opening with one of these and a dash or colon credits someone.
const std::string_view kCreditTable[] = {
    "written-by",
    "written by",
    "words by",
    "words & music by",
    "words and music by",
    "lyrics by",
    "lyrics",
    "music by",
    "music",
    "composed by",
    "composer",
    "arranged by",
    "arranger",
    "producer",
    "produced by",
    "co-producer",
    "mixed by",
    "mastered by",
    "recorded by",
    "engineer",
    "featuring",
    "vocals",
    "vocal",
    "backing vocals",
    "guitar",
    "bass",
    "drums",
    "keyboards",
    "piano",
    "programmed by",
    "remix",
    "remixed by",
    "lyricist",
    "written",
    "credits",
    "orchestrated by",
    "conductor",
    "strings",
    "horns",
    "saxophone",
    "trumpet",
    "percussion",
    // Credit lines of pages in other languages: "Text: X / Musik: Y",
    // "Paroles et musique : X", 「작사: X」, 「作词：X」 of Chinese pages.
    "text",
    "musik",
    "text und musik",
    "paroles",
    "musique",
    "paroles et musique",
    "testo",
    "testo e musica",
    "letra",
    Chars(u8"música"),
    "letra y música",
    "compositor",
    "compositores",
    "autor",
    "autores",
    "autor(es)",
    "escritor(es)",
    "compositor(es)",
    // Who plays the solos, under a track of a Scandinavian or Dutch wiki
    // mirror: "- solo: X, Y", "- solon: X".
    "solo",
    "solon",
    "solist",
    "solister",
    "solisten",
    Chars(u8"작사"),
    Chars(u8"작곡"),
    Chars(u8"편곡"),
    Chars(u8"작사·작곡"),
    Chars(u8"작사 & 작곡"),
    Chars(u8"작곡 & 편곡"),
    Chars(u8"작사, 작곡"),
    Chars(u8"作词"),
    Chars(u8"编曲"),
    Chars(u8"填詞"),
    Chars(u8"填词"),
    Chars(u8"監製"),
    Chars(u8"作詩"),  // a poet's words set to music: 「作詩：X」
    Chars(u8"作詞"),
    Chars(u8"作曲"),
    Chars(u8"編曲"),
    Chars(u8"作詞・作曲"),
    Chars(u8"作詞/作曲"),
    Chars(u8"作・編曲"),
    Chars(u8"作曲・編曲"),
    Chars(u8"作詞作曲"),
    Chars(u8"詞"),
    Chars(u8"曲"),
    Chars(u8"編"),
    Chars(u8"プロデュース"),
    Chars(u8"演奏"),
    Chars(u8"ボーカル"),
    Chars(u8"コーラス"),
    Chars(u8"ギター"),
    Chars(u8"ベース"),
    Chars(u8"ドラム"),
    Chars(u8"ドラムス"),
    Chars(u8"キーボード"),
    Chars(u8"ピアノ"),
    Chars(u8"ストリングス"),
    Chars(u8"作詞・作曲・編曲"),
    Chars(u8"日本語詞"),  // the Japanese words of a cover
    Chars(u8"原曲"),
    Chars(u8"タイアップ"),
    Chars(u8"作詩"),  // the older spelling of 作詞 on songbooks and early records
    Chars(u8"訳詞"),  // the words of a translated song
    Chars(u8"補作詞"),
    // The roles an independent release credits under each track.
    Chars(u8"作編曲"),
    Chars(u8"ミックス"),
    Chars(u8"ミキシング"),
    Chars(u8"マスタリング"),
    Chars(u8"レコーディング"),
    Chars(u8"エンジニア"),
    Chars(u8"イラスト"),
    Chars(u8"動画"),
    Chars(u8"映像"),
    Chars(u8"調声"),
    Chars(u8"デザイン"),
};

// A credit line opening with one of these names the track's performer.
const std::string_view kPerformerTable[] = {
    "performer",
    "performed by",
    "artist",
    Chars(u8"歌"),
    Chars(u8"唄"),
    Chars(u8"歌唱"),
    Chars(u8"アーティスト"),
    Chars(u8"うた"),
    // Chinese and Korean pages: 「演唱：X」「主唱：X」, 「노래: X」.
    Chars(u8"演唱"),
    Chars(u8"主唱"),
    Chars(u8"노래"),
};

// A line holding one of these is a link or purchase line.
const std::string_view kLinkTable[] = {
    "http://",
    "https://",
    "www.",
    "itunes",
    "apple music",
    "spotify",
    "amazon",
    "youtube",
    "soundcloud",
    "bandcamp",
    "deezer",
    "subscribe",
    "buy now",
    "buy track",
    "buy album",
    "buy",
    "add to cart",
    "add to basket",
    "in den warenkorb",
    "buy it",
    "download",
    "stream",
    "instagram",
    "twitter",
    "facebook",
    "tiktok",
    "follow me",
    "follow us",
    Chars(u8"購入"),
    Chars(u8"予約"),
    Chars(u8"配信"),
    Chars(u8"ダウンロード"),
    Chars(u8"チャンネル登録"),
    Chars(u8"ストリーミング"),
    Chars(u8"カートに入れる"),
    Chars(u8"お気に入り"),
    Chars(u8"レビュー"),
    Chars(u8"送料"),
    Chars(u8"ポイント"),
};

// A note under a track on a Japanese or Chinese encyclopedia page opens
// with one of these after an ordinal ("1stアルバム『…』収録", 「7th單曲。」),
// or with the word and a quote or a comma (「シングル「…」のカップリング曲」).
const std::string_view kNoteOpeningTable[] = {
    Chars(u8"シングル"), Chars(u8"アルバム"), Chars(u8"ミニアルバム"), Chars(u8"ベストアルバム"),
    Chars(u8"單曲"),     Chars(u8"单曲"),     Chars(u8"專輯"),         Chars(u8"专辑"),
};

// A note line ends with one of these, maybe and a 「。」: 「…』収録」,
// 「…のカップリング曲。」, 「ドラマ『…』主題歌」. Titles do not end so.
const std::string_view kNoteEndingTable[] = {
    Chars(u8"収録"),
    Chars(u8"初収録"),
    Chars(u8"未収録"),
    Chars(u8"カップリング"),
    Chars(u8"カップリング曲"),
    Chars(u8"主題歌"),
    Chars(u8"挿入歌"),
    Chars(u8"イメージソング"),
    Chars(u8"テーマソング"),
    Chars(u8"CMソング"),
    Chars(u8"エンディングテーマ"),
    Chars(u8"オープニングテーマ"),
    Chars(u8"曲目"),
    Chars(u8"收錄"),
    Chars(u8"收录"),
};

// Whole lines that a web player shows beside a track.
const std::string_view kNoiseTable[] = {
    "e",
    "explicit",
    "preview",
    "play",
    "pause",
    "listen",
    "sample",
    "play video",
    "watch video",
    "play track",
    "play now",
    "listen now",
    "lyrics",
    "video",
    "music video",
    "mv",
    "popular",
    "more",
    "show more",
    "...",
    Chars(u8"…"),
    Chars(u8"・"),
    Chars(u8"試聴"),
    Chars(u8"歌詞"),
    Chars(u8"再生"),
    Chars(u8"♪"),
    Chars(u8"♪♪"),
    Chars(u8"☆"),
    Chars(u8"★"),
    "-",
    "--",
    Chars(u8"ビデオ"),
    Chars(u8"プレビュー"),
    Chars(u8"もっと見る"),
    Chars(u8"続きを読む"),
};

// Marks before the singer's name after a title: 「曲名(Vo.名前)」,
// 「曲名　Vo.名前」, "Title (Vocal:Name)", 「曲名 歌:名前」. Each ends in its sign, so a title
// holding the bare word ("Vocal Hero") keeps it.
const std::string_view kSingerMarkTable[] = {
    "vo.", "vocal:", "vocals:", Chars(u8"vocal："), Chars(u8"歌:"), Chars(u8"歌："),
};

// Credit marks that open a side split off a title only where it names the
// producer or writer, not the performer: "Title / prod. Name". The credit
// table's words ending in " by" count too.
const std::string_view kCreditMarkTable[] = {
    "prod.", "prod ", "arr.", "comp.", "lyr.", "w/m ",
};

// Words that may stand before a track number: "Track 1", "Tr.01", "M-1", "#1".
const std::string_view kTrackWordTable[] = {
    "track", "trk", "tr.", "tr", "m-", "m", "no.", "no", "#", Chars(u8"第"),
};

// Words that, with a dash or colon and a title after them, open a track
// without a number: "Bonus Track – Title", 「ボーナストラック：曲名」.
// Portuguese and Spanish pages spell it with an accent ("Faixa bônus").
const std::string_view kBonusWordTable[] = {
    "bonus track",    "bonus",          "hidden track", Chars(u8"ボーナストラック"), Chars(u8"ボーナス・トラック"),
    Chars(u8"bônus"), Chars(u8"bonús"),
};

// Words that end in their own full stop, which stays when a title ends in
// one ("Sunday, 6 A.M.", "Song for Jr."): the list's stop after a title is
// another. Letters each followed by a stop ("U.S.A.") count as well. Not
// "no.", which ends Spanish and Italian sentences ("… dijo no.").
const std::string_view kStopAbbreviationTable[] = {
    "a.m.", "p.m.", "jr.", "sr.", "mr.", "mrs.", "ms.", "dr.", "st.", "vol.", "etc.", "pt.", "op.", "vs.",
};

// The word after a quoted work's name that makes the line a selection from
// it, titled so: 「「ほしぞらの街」より」 ("from Starlit Town").
const std::string_view kFromWorkWordTable[] = {
    Chars(u8"より"),
};

// Words that open a bracketed writer credit for a song nobody wrote down:
// "(Trad.)", "(Traditional)", "(trad. arr. Name)". A credit, never a version.
const std::string_view kTraditionalWordTable[] = {
    "trad.", "trad", "traditional", "tradicional", "traditionnel", "traditionell", "tradizionale",
};

// Words of a performer's last bracketed group that name the record it is
// from, not the performer: "K. L. Marwood (23 OST)".
const std::string_view kRecordWordTable[] = {
    "ost", "o.s.t.", "soundtrack", "original soundtrack", Chars(u8"サウンドトラック"), Chars(u8"サントラ"),
};

// Words that open a track only with a sign after the number ("Song 1: Title",
// "Song 2. Title"): "Song 2" alone is a title.
const std::string_view kSongWordTable[] = {
    "song", "piece", "canción", "chanson", "canzone", "lied",
};

// File name endings of a playlist's entries.
const std::string_view kAudioExtensionTable[] = {
    ".mp3",  ".flac", ".m4a", ".wav",  ".ogg", ".opus", ".aac", ".wma",
    ".aiff", ".aif",  ".ape", ".alac", ".mpc", ".wv",   ".mp4", ".dsf",
};

// Words that mark a side of "A - B" as the title: version notes.
const std::string_view kVersionWordTable[] = {
    "live",
    "remix",
    "mix",
    "version",
    "ver.",
    "edit",
    "instrumental",
    "inst.",
    "acoustic",
    "remaster",
    "remastered",
    "demo",
    "tv size",
    "off vocal",
    "karaoke",
    "bonus",
    "reprise",
    "interlude",
    "intro",
    "outro",
    "mono",
    "stereo",
    "unplugged",
    "extended",
    "radio",
    "club",
    "dub",
    "cover",
    "take",
    "session",
    "rehearsal",
    "bonus track",
    "movie",
    "version)",
    Chars(u8"versión"),  // Spanish: "[Versión extendida]"
    Chars(u8"versão"),  // Portuguese
    Chars(u8"acústico"),  // Spanish and Portuguese: "[Acústico]"
    Chars(u8"カラオケ"),
    Chars(u8"インスト"),
    Chars(u8"ライブ"),
    Chars(u8"リミックス"),
    Chars(u8"バージョン"),
    Chars(u8"ヴァージョン"),
    Chars(u8"アコースティック"),
    Chars(u8"オリジナル"),
    Chars(u8"版"),  // an edition: 「(2017年版)」, 「(劇場版)」, 「(改訂版)」
};

// Words of a song's title that a performer's name seldom holds: pronouns,
// verbs and prepositions ("Ticket To Ride", "Maybe It's You"). "The", "of"
// and "and" are left out, as names hold them ("The Carpenters", "Earth,
// Wind & Fire").
const std::string_view kTitleWordTable[] = {
    "you", "your",  "i",    "i'm",  "me",    "my",    "it",    "it's", "is",   "are",   "am",
    "to",  "from",  "in",   "on",   "for",   "with",  "where", "what", "when", "why",   "how",
    "do",  "don't", "we",   "this", "that",  "love",  "all",   "be",   "go",   "going", "get",
    "no",  "if",    "will", "can",  "can't", "again", "there", "here", "some", "more",
};

// Words that, outside brackets, mark a side as the performer.
const std::string_view kFeaturingTable[] = {
    "feat.", "feat ", "ft.", "ft ", "featuring",
};

// Words that open a bracketed note naming a track's guests, in the
// languages of European pages: "(with X)", "(con X, Y)", "(avec X)". Only
// at the note's start: "(Songs with Strings)" is no guest.
const std::string_view kGuestWordTable[] = {
    "with ", "con ", "com ", "avec ", "mit ", "med ", "met ", "w/ ",
};

// The writers' marks a Polish or Czech radio page runs on after a song's
// performer, each after a comma: "Title – Performer, muz. A, sł. B, CD
// Album". They tell the page: the side before them is the performer.
const std::string_view kRadioCreditTable[] = {
    "muz.", "muzyka",          Chars(u8"sł."), Chars(u8"słowa"), "tekst", Chars(u8"tł."),
    "wyk.", Chars(u8"aranż."), "opr.",         "hud.",           "hudba", "slova",
};

// What else opens such a page's notes after a comma, the record and the
// Czech lyricist's "text": they go with the notes, but a record named
// after a comma ("Artist - Title, CD Album") is no such page by itself.
const std::string_view kRadioNoteTable[] = {
    "cd", "singiel", "singl", "nagranie", "text",
};

// Words of a heading inside a setlist that names a part of the show, its
// songs below: "Encore:", "Set acustico:", "Bis:". Any other heading ending
// in a colon after the songs starts the article's next section.
const std::string_view kShowPartTable[] = {
    "encore",        "encores",      "bis",
    "zugabe",        "rappel",       "set",
    "acoustic",      "acustico",     Chars(u8"acústico"),
    "medley",        "part",         "parte",
    "act",           "atto",         "acto",
    "side",          "lato",         "lado",
    "bonus",         "intermission", "intervallo",
    "bises",         "zugaben",      Chars(u8"アンコール"),
    Chars(u8"本編"),
};

// Words that join two names, after a blank: a side holding one is more
// likely the performers than the title ("The Lanterns & Mirela").
const std::string_view kJoinWordTable[] = {
    "& ", "vs. ", "vs ", "x ", Chars(u8"× "), Chars(u8"×"), Chars(u8"＆"), "and ",
};

// The edit links before an encyclopedia's headings and lines, as copied.
const std::string_view kEditMarkTable[] = {
    Chars(u8"[編集]"), "[edit]", Chars(u8"[편집]"), Chars(u8"[编辑]"), Chars(u8"[modifier]"), "[Bearbeiten]",
};

// Whole entries of a show's setlist, a live video's chapters or a radio
// playlist that are no songs: the talk, the introductions, the sound before
// the band comes on. "Intro" is left out: it is the title of many tracks.
const TalkEntry kTalkTable[] = {
    {"mc"},
    {"se"},
    {"opening se"},
    {"ending se"},
    {"talk", true},  // also a song's title
    {"talk break"},
    {"band introduction"},
    {"band introductions"},
    {"member introduction"},
    {"member introductions"},
    {"members introduction"},
    {"band intro"},
    {"band intros"},
    // A filmed show's chapters that hold no song.
    {"crowd", true},  // also a song's title
    {"audience"},
    {"tuning"},
    {"soundcheck"},
    {"sound check"},
    {"crowd singing"},
    {"applause", true},  // also a song's title
    {"thanks", true},  // also a song's title
    {"thank you", true},  // also a song's title
    {"speech", true},  // also a song's title
    {"banter"},
    {"intermission", true},  // also a song's title
    {"interval", true},  // also a song's title
    {"set break"},
    {"encore break"},
    {"credits", true},  // also a song's title
    {"end credits"},
    {Chars(u8"開演前")},
    {Chars(u8"終演後")},
    {Chars(u8"幕間")},
    {Chars(u8"幕間映像")},
    {Chars(u8"影ナレ")},
    {Chars(u8"追い出しSE")},
    {"station id"},
    {"station break"},
    {"commercial break"},
    {"air break"},
    {"airbreak"},
    {"station identification"},
    {"underwriting"},
    {"jingle", true},  // also a song's title
    {Chars(u8"ジングル")},
    {"news", true},  // also a song's title
    {"news and weather"},
    {Chars(u8"メンバー紹介")},
    {Chars(u8"バンド紹介")},
    {Chars(u8"トーク")},
    {Chars(u8"オープニングSE")},
    {Chars(u8"オープニング SE")},
    {Chars(u8"エンディングSE")},
    {Chars(u8"登場SE")},
    {Chars(u8"ニュース")},
};

// The marks that number a setlist's encores: "EN1", "EN-2", "EN.3", and
// the second encore "W-EN" ("WEN"), which pages write with a number or without.
// Longest first, so that "w-en" is not read as "w" and a title.
// A filmed show's chapters that hold no song where they open or close the
// video ("0:00 Intro", "58:10 Outro") or join talk ("Crowd / intro"); in
// the middle of a show they are songs' titles.
const std::string_view kEdgeChapterTable[] = {
    "intro", "outro", "opening", "ending", Chars(u8"オープニング"), Chars(u8"エンディング"),
};
const std::string_view kEncoreMarkTable[] = {
    "w-en", "w.en", "wen", "en-", "en.", "en",
};

// The half of the day after a radio playlist's time: "12:02 AM", "9:15 p.m.".
const std::string_view kDayHalfTable[] = {
    "a.m.",
    "p.m.",
    "am",
    "pm",
};

// The same before the time: 「午前0:02」, 「午後11:58」, "PM 11:58".
const std::string_view kDayHalfPrefixTable[] = {
    Chars(u8"午前"),
    Chars(u8"午後"),
    "am",
    "pm",
};

// Headings of a video disc that a product holds beside the CD ("CD+DVD"):
// the list of its videos follows, and the CD's tracks end there.
const std::string_view kVideoDiscTable[] = {
    "dvd",
    "blu-ray",
    "blu-ray disc",
    "bd",
    "dvd video",
    "bonus dvd",
    Chars(u8"特典dvd"),
    Chars(u8"dvd収録内容"),
    Chars(u8"blu-ray収録内容"),
    Chars(u8"映像特典"),
};

// Buttons of a shop's track row that a copy may run on to the title
// ("夜間飛行試聴¥255購入"). Only words beyond ASCII that end no title: an
// English title may end in "Play" or "Listen", a Japanese one in 「再生」.
const std::string_view kShopButtonTable[] = {
    Chars(u8"試聴"),     Chars(u8"視聴"), Chars(u8"購入"), Chars(u8"カートに入れる"),
    Chars(u8"聴き比べ"),  // "compare": a shop's button beside a cover's original
};

// Quotes around a title, as opening and closing pairs: English, Japanese,
// and the guillemets and low quotes of European pages.
const QuotePair kQuoteTable[] = {
    {"\"", "\""},
    {Chars(u8"“"), Chars(u8"”")},
    {Chars(u8"„"), Chars(u8"“")},
    // “Title“: the opener set again for the closer, as some copies of European pages have it.
    {Chars(u8"“"), Chars(u8"“")},
    {Chars(u8"„"), Chars(u8"”")},
    // A closer written as a second opener ("“Title“"), and the Nordic ”Title”.
    {Chars(u8"“"), Chars(u8"“")},
    {Chars(u8"”"), Chars(u8"”")},
    {Chars(u8"«"), Chars(u8"»")},
    {Chars(u8"»"), Chars(u8"«")},
    {Chars(u8"‹"), Chars(u8"›"), true},
    {Chars(u8"「"), Chars(u8"」")},
    {Chars(u8"『"), Chars(u8"』")},
    {Chars(u8"〝"), Chars(u8"〟")},  // the double primes of Japanese print
    {Chars(u8"〝"), Chars(u8"〞")},
    {Chars(u8"‘"), Chars(u8"’")},
    {Chars(u8"‚"), Chars(u8"‘")},
    {Chars(u8"＂"), Chars(u8"＂")},
    {"'", "'"},
};

// The signs between a title and its performer on one line, and which side
// stands first when nothing in the list tells: mixes, video lists, file
// names and compilations write "Artist - Title" with a dash; a slash follows
// the title, as in the designed form and in Japanese lists.
const SplitSign kSplitSignTable[] = {
    {" / ", false},  // the designed form
    {Chars(u8"／"), false},  // Japanese lists, with or without blanks
    {" // ", false},  // a label's release list
    {" - ", true},  // mixes, video lists, file names
    {"- ", false},  // "Title- Artist", a hyphen run on to the title
    {Chars(u8" – "), true},  // en dash: record databases, compilations
    {Chars(u8" — "), true},  // em dash
    {Chars(u8" ― "), true},  // horizontal bar
    {Chars(u8" ‐ "), true},  // hyphen
    {Chars(u8" − "), true},  // minus
    {Chars(u8"—"), false},  // em dash without blanks: blogs write "Title—Artist"
    {Chars(u8" ～ "), false},  // wave dash
    {" | ", false},  // a bar
    {": ", true, {}, "-"},  // radio playlists: "Artist: Title"
    {Chars(u8", “"), true, Chars(u8" “")},  // blogs' playlists: "Artist, “Title”"
    {", \"", true, " \""},
    {Chars(u8"　"), false},  // the ideographic space of Japanese lists
};

// What a chart's move note holds, after its place or before it ("2位(↑圏外)",
// "(3)↑ 5位", "NEW 1位"): an arrow or a word for rising, falling, new or back.
const std::string_view kChartMoveMarkTable[] = {
    Chars(u8"↑"), Chars(u8"↓"), Chars(u8"→"), Chars(u8"←"),    Chars(u8"↗"),  Chars(u8"↘"),  Chars(u8"▲"),
    Chars(u8"▼"), Chars(u8"△"), Chars(u8"▽"), Chars(u8"圏外"), Chars(u8"初"), Chars(u8"位"), Chars(u8"再"),
    "new",        "re",         "up",         "down",          "-",           "=",
};

// Words of the notes a chart sets after a song: weeks on the chart, sales,
// rental, a new entry ("(2週目)", 「…1.5万枚」).
const std::string_view kChartNoteTable[] = {
    Chars(u8"週目"), Chars(u8"週連続"), Chars(u8"万枚"), Chars(u8"レンタル"), Chars(u8"初登場"),
};

// Words of a note on where a song is heard, set beside its quoted title:
// 「曲名」(TVアニメ『X』オープニングテーマ), 「曲名」(CMソング). No performer.
// English marks ("OP", "ED") are left out: "Ed" is a name.
const std::string_view kTieInTable[] = {
    Chars(u8"主題歌"), Chars(u8"挿入歌"), Chars(u8"オープニング"), Chars(u8"エンディング"), Chars(u8"テーマ"),
    Chars(u8"ソング"), Chars(u8"より"),   Chars(u8"収録"),         Chars(u8"タイアップ"),
};

// Words of a release's history that a shop writes in brackets after a
// title: 「(セカンドシングル)」, 「(デビュー曲)」, 「(…のカップリング)」, 「(映画
// 「…」タイアップ曲)」. A title's own brackets hold none of them.
const std::string_view kReleaseRemarkTable[] = {
    Chars(u8"シングル"), Chars(u8"デビュー"), Chars(u8"カップリング"), Chars(u8"タイアップ"),
    Chars(u8"主題歌"),   Chars(u8"挿入歌"),   Chars(u8"CMソング"),     Chars(u8"発売"),
    Chars(u8"リリース"), Chars(u8"配信"),     Chars(u8"収録"),         Chars(u8"限定"),
};

const std::span<const HeaderWord> kHeaderWords = kHeaderWordTable;
const std::span<const std::string_view> kHeadings = kHeadingTable;
const std::span<const std::string_view> kSectionWords = kSectionWordTable;
const std::span<const std::string_view> kHeadingTails = kHeadingTailTable;
const std::span<const std::string_view> kDiscWords = kDiscWordTable;
const std::span<const std::string_view> kSideWords = kSideWordTable;
const std::span<const std::string_view> kNumberWords = kNumberWordTable;
const std::span<const std::string_view> kFooters = kFooterTable;
const std::span<const std::string_view> kFooterCounts = kFooterCountTable;
const std::span<const std::string_view> kPageFooters = kPageFooterTable;
const std::span<const std::string_view> kCredits = kCreditTable;
const std::span<const std::string_view> kPerformers = kPerformerTable;
const std::span<const std::string_view> kLinks = kLinkTable;
const std::span<const std::string_view> kNoise = kNoiseTable;
const std::span<const std::string_view> kNoteOpenings = kNoteOpeningTable;
const std::span<const std::string_view> kNoteEndings = kNoteEndingTable;
const std::span<const std::string_view> kCreditMarks = kCreditMarkTable;
const std::span<const std::string_view> kTrackWords = kTrackWordTable;
const std::span<const std::string_view> kSingerMarks = kSingerMarkTable;
const std::span<const std::string_view> kSongWords = kSongWordTable;
// Marks a Japanese list sets beside a writer's name, 「(詞:X 曲:Y)」,
// 「(作詞・作曲 X)」, 「(X 訳詞)」: a bracket after the title holding none of
// them names the singer instead. A colon parts a role from its name.
const std::string_view kWriterMarkTable[] = {
    Chars(u8"詞"), Chars(u8"曲"), Chars(u8"作詩"), Chars(u8"編"), Chars(u8"訳"), ":", Chars(u8"："),
};

// Words of how a recording was made that a Japanese list brackets after a
// title, 「(カバー)」, 「(新録)」, 「(初CD化)」: a note on the track, no singer.
const std::string_view kRecordingNoteTable[] = {
    Chars(u8"カバー"), Chars(u8"アレンジ"), Chars(u8"テイク"),   Chars(u8"ミックス"),
    Chars(u8"新録"),   Chars(u8"再録"),     Chars(u8"未発表"),   Chars(u8"新曲"),
    Chars(u8"音源"),   Chars(u8"CD化"),     Chars(u8"ボーナス"), Chars(u8"デモ"),
};

const std::span<const std::string_view> kBonusWords = kBonusWordTable;
const std::span<const std::string_view> kStopAbbreviations = kStopAbbreviationTable;
const std::span<const std::string_view> kRecordWords = kRecordWordTable;
const std::span<const std::string_view> kTraditionalWords = kTraditionalWordTable;
const std::span<const std::string_view> kFromWorkWords = kFromWorkWordTable;
const std::span<const RatingForm> kRatingForms = kRatingFormTable;
const std::span<const std::string_view> kRatingUnits = kRatingUnitTable;
const std::span<const std::string_view> kRatingCounts = kRatingCountTable;
const std::span<const SnippetWord> kSnippetWords = kSnippetWordTable;
const std::span<const std::string_view> kLegendWords = kLegendWordTable;
const std::span<const std::string_view> kAudioExtensions = kAudioExtensionTable;
const std::span<const std::string_view> kVersionWords = kVersionWordTable;
const std::span<const std::string_view> kFeaturingWords = kFeaturingTable;
const std::span<const std::string_view> kTitleWords = kTitleWordTable;
const std::span<const std::string_view> kJoinWords = kJoinWordTable;
const std::span<const std::string_view> kGuestWords = kGuestWordTable;
const std::span<const std::string_view> kRadioCredits = kRadioCreditTable;
const std::span<const std::string_view> kRadioNotes = kRadioNoteTable;
const std::span<const std::string_view> kShowPartWords = kShowPartTable;
const std::span<const std::string_view> kHeadingArticles = kHeadingArticleTable;
const std::span<const std::string_view> kEditMarks = kEditMarkTable;
const std::span<const TalkEntry> kTalkEntries = kTalkTable;
const std::span<const std::string_view> kEncoreMarks = kEncoreMarkTable;
const std::span<const std::string_view> kEdgeChapters = kEdgeChapterTable;
const std::span<const std::string_view> kDayHalves = kDayHalfTable;
const std::span<const std::string_view> kDayHalfPrefixes = kDayHalfPrefixTable;
const std::span<const std::string_view> kVideoDiscs = kVideoDiscTable;
const std::span<const std::string_view> kShopButtons = kShopButtonTable;
const std::span<const QuotePair> kQuotes = kQuoteTable;
const std::span<const SplitSign> kSplitSigns = kSplitSignTable;
const std::span<const std::string_view> kChartMoveMarks = kChartMoveMarkTable;
const std::span<const std::string_view> kChartNoteWords = kChartNoteTable;
const std::span<const std::string_view> kTieInWords = kTieInTable;
const std::span<const std::string_view> kReleaseRemarkWords = kReleaseRemarkTable;
const std::span<const std::string_view> kWriterMarks = kWriterMarkTable;
const std::span<const std::string_view> kRecordingNotes = kRecordingNoteTable;

}  // namespace velkaro::paste
