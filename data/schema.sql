-- Velostra: tables of the program database data.pvx.
--
-- Run once by the setup on a new, empty file. The program itself never creates, alters or
-- drops a table, and never inserts the rows of the single-row settings tables (ayarlar.sql
-- delivers them).
--
-- Every value is stored as text in the Turkish forms the windows write (decimal comma,
-- dates "dd.MM.yyyy" followed by the time of day), so every column is TEXT with the
-- program's Turkish case-insensitive collation TURKCE. Row keys are counters that the
-- database assigns on insert and never reuses. Single-row settings tables carry a text
-- key column holding the fixed value of their row. Columns stand in the order in which the
-- windows fill them.
--
-- Every connection that writes or compares these columns must register TURKCE first.

-- ----------------------------------------------------------------------------------------
-- Sales screen
-- ----------------------------------------------------------------------------------------

-- Completed sale lines: one row per basket line of a confirmed sale (id "SATIS").
-- Lines sold through the stockless sale carry the group "BARKODSUZ" and receipt "00000".
CREATE TABLE KAYITLAR (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    barkod TEXT COLLATE TURKCE,
    uruncinsi TEXT COLLATE TURKCE,
    miktar TEXT COLLATE TURKCE,
    satfiyat TEXT COLLATE TURKCE,
    iskonto TEXT COLLATE TURKCE,
    tutar TEXT COLLATE TURKCE,
    tarih TEXT COLLATE TURKCE,
    satistipi TEXT COLLATE TURKCE,
    alfiyat TEXT COLLATE TURKCE,
    kasa_adi TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE,
    fisno TEXT COLLATE TURKCE,
    id TEXT COLLATE TURKCE
);

CREATE INDEX KAYITLAR_fisno ON KAYITLAR (fisno);

CREATE INDEX KAYITLAR_barkod ON KAYITLAR (barkod);

CREATE INDEX KAYITLAR_kasa_adi ON KAYITLAR (kasa_adi);

-- Voided till lines: a cleared basket or a single deleted line (id "KAYITDISISATIS").
CREATE TABLE KAYITDISI (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    barkod TEXT COLLATE TURKCE,
    uruncinsi TEXT COLLATE TURKCE,
    miktar TEXT COLLATE TURKCE,
    satfiyat TEXT COLLATE TURKCE,
    iskonto TEXT COLLATE TURKCE,
    tutar TEXT COLLATE TURKCE,
    tarih TEXT COLLATE TURKCE,
    satistipi TEXT COLLATE TURKCE,
    alfiyat TEXT COLLATE TURKCE,
    kasa_adi TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE,
    fisno TEXT COLLATE TURKCE,
    id TEXT COLLATE TURKCE
);

CREATE INDEX KAYITDISI_barkod ON KAYITDISI (barkod);

-- The one held basket (id "BEKLET"), emptied as a whole when it is brought back.
CREATE TABLE BEKLET (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    barkod TEXT COLLATE TURKCE,
    uruncinsi TEXT COLLATE TURKCE,
    miktar TEXT COLLATE TURKCE,
    satfiyat TEXT COLLATE TURKCE,
    iskonto TEXT COLLATE TURKCE,
    tutar TEXT COLLATE TURKCE,
    tarih TEXT COLLATE TURKCE,
    satistipi TEXT COLLATE TURKCE,
    alfiyat TEXT COLLATE TURKCE,
    kasa_adi TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE,
    fisno TEXT COLLATE TURKCE,
    id TEXT COLLATE TURKCE
);

-- Payment of one completed sale: the amounts, the three kind words "NAKIT",
-- "KREDI KARTI" and "ISKONTO", and the user who sold.
CREATE TABLE ODEMELER (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    toplamtutar TEXT COLLATE TURKCE,
    islemtarihi TEXT COLLATE TURKCE,
    nakitodemetutari TEXT COLLATE TURKCE,
    kartodemetutari TEXT COLLATE TURKCE,
    iskontotutari TEXT COLLATE TURKCE,
    nakitodeme TEXT COLLATE TURKCE,
    kartodeme TEXT COLLATE TURKCE,
    iskontoodeme TEXT COLLATE TURKCE,
    kullanici TEXT COLLATE TURKCE
);

CREATE INDEX ODEMELER_islemtarihi ON ODEMELER (islemtarihi);

-- Receipt counter, single row fis_id 'FIS': fis_no is the number of the next receipt.
CREATE TABLE FISNO (
    fis_id TEXT COLLATE TURKCE,
    fis_no TEXT COLLATE TURKCE
);

-- Price-checker log: one row per lookup that found one product (id "SORGU").
CREATE TABLE ENCOKSORGULANAN (
    barkod TEXT COLLATE TURKCE,
    uruncinsi TEXT COLLATE TURKCE,
    fiyat TEXT COLLATE TURKCE,
    stok TEXT COLLATE TURKCE,
    sorgusayisi TEXT COLLATE TURKCE,
    tarih TEXT COLLATE TURKCE,
    id TEXT COLLATE TURKCE
);

CREATE INDEX ENCOKSORGULANAN_barkod ON ENCOKSORGULANAN (barkod);

-- Column widths of the till's basket list, single row id 'STUN': st1 to st9 in twips.
CREATE TABLE STUNANA (
    id TEXT COLLATE TURKCE,
    st1 TEXT COLLATE TURKCE,
    st2 TEXT COLLATE TURKCE,
    st3 TEXT COLLATE TURKCE,
    st4 TEXT COLLATE TURKCE,
    st5 TEXT COLLATE TURKCE,
    st6 TEXT COLLATE TURKCE,
    st7 TEXT COLLATE TURKCE,
    st8 TEXT COLLATE TURKCE,
    st9 TEXT COLLATE TURKCE
);

-- ----------------------------------------------------------------------------------------
-- Start-up, users and settings
-- ----------------------------------------------------------------------------------------

-- Users and their seven rights, each "1" granted or "0" not.
CREATE TABLE KULLANICILAR (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    kullaniciadi TEXT COLLATE TURKCE,
    sifresi TEXT COLLATE TURKCE,
    satisibitir TEXT COLLATE TURKCE,
    satirsil TEXT COLLATE TURKCE,
    temizle TEXT COLLATE TURKCE,
    degistir TEXT COLLATE TURKCE,
    secenekler TEXT COLLATE TURKCE,
    favoritanimla TEXT COLLATE TURKCE,
    favorisil TEXT COLLATE TURKCE
);

CREATE INDEX KULLANICILAR_kullaniciadi ON KULLANICILAR (kullaniciadi);

-- Super-administrator password, single row id 'ADMINSIFRE'.
CREATE TABLE SUPERADMIN (
    id TEXT COLLATE TURKCE,
    sifresi TEXT COLLATE TURKCE
);

-- Common password of the older till sign-in, single row pass_id 'PASS'.
CREATE TABLE PAROLA (
    pass_id TEXT COLLATE TURKCE,
    password TEXT COLLATE TURKCE
);

-- The firm's name and contact details, single row id 'FIRMA'.
CREATE TABLE FIRMA_ADI (
    id TEXT COLLATE TURKCE,
    firma TEXT COLLATE TURKCE,
    ceptel TEXT COLLATE TURKCE,
    istel TEXT COLLATE TURKCE,
    faks TEXT COLLATE TURKCE,
    email TEXT COLLATE TURKCE,
    website TEXT COLLATE TURKCE,
    adres TEXT COLLATE TURKCE,
    vd TEXT COLLATE TURKCE,
    vno TEXT COLLATE TURKCE,
    ticno TEXT COLLATE TURKCE
);

-- Window colour and till list colour, single row color_id 'color': colour numbers
-- (&H00BBGGRR) as decimal text.
CREATE TABLE RENKLER (
    color_id TEXT COLLATE TURKCE,
    anaformcolor TEXT COLLATE TURKCE,
    listviewcolor TEXT COLLATE TURKCE
);

-- Font of the till's basket list, single row font_id 'fontayar'.
CREATE TABLE FONTS (
    font_id TEXT COLLATE TURKCE,
    FontName TEXT COLLATE TURKCE,
    FontSize TEXT COLLATE TURKCE,
    FontBold TEXT COLLATE TURKCE,
    FontItalic TEXT COLLATE TURKCE,
    FontUnderline TEXT COLLATE TURKCE,
    FontStrikethru TEXT COLLATE TURKCE,
    Color TEXT COLLATE TURKCE
);

-- Backup folder: one row without a key, updated as a whole.
CREATE TABLE Yedek_Adresi (
    YedekYolu TEXT COLLATE TURKCE
);

-- ----------------------------------------------------------------------------------------
-- Products and stock
-- ----------------------------------------------------------------------------------------

-- Product cards. A weighed product is stored under its seven-character key (28 or 29 and
-- five digits), which the till finds inside the scanned weight barcode.
-- depomagaza: "DEPO" or "MAGAZA".
CREATE TABLE URUNLER (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    barkod TEXT COLLATE TURKCE,
    uruncinsi TEXT COLLATE TURKCE,
    alfiyat TEXT COLLATE TURKCE,
    satfiyat TEXT COLLATE TURKCE,
    stok TEXT COLLATE TURKCE,
    kritikstok TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE,
    depomagaza TEXT COLLATE TURKCE
);

CREATE INDEX URUNLER_barkod ON URUNLER (barkod);

CREATE INDEX URUNLER_uruncinsi ON URUNLER (uruncinsi);

CREATE INDEX URUNLER_grupkodu ON URUNLER (grupkodu);

-- Product group names: a product carries a copy of the name, not the key.
CREATE TABLE URUN_GRUPKODU (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    grupkodu TEXT COLLATE TURKCE
);

CREATE INDEX URUN_GRUPKODU_grupkodu ON URUN_GRUPKODU (grupkodu);

-- Warehouse stock list, filled only by the stock import's warehouse transfer.
CREATE TABLE DEPO (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    barkod TEXT COLLATE TURKCE,
    uruncinsi TEXT COLLATE TURKCE,
    alfiyat TEXT COLLATE TURKCE,
    satfiyat TEXT COLLATE TURKCE,
    stok TEXT COLLATE TURKCE,
    kritikstok TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE
);

-- ----------------------------------------------------------------------------------------
-- Favourite buttons of the till: one row per set, two columns per button (the product's
-- name as shown and its barcode). An empty button holds "ÜRÜN YOK" and "-".
-- ----------------------------------------------------------------------------------------

-- First text grid, 30 buttons, single row favori_id 'FAVORI'.
CREATE TABLE FAVORILER (
    favori_id TEXT COLLATE TURKCE,
    hizliurun1 TEXT COLLATE TURKCE,
    hizliurunkodu1 TEXT COLLATE TURKCE,
    hizliurun2 TEXT COLLATE TURKCE,
    hizliurunkodu2 TEXT COLLATE TURKCE,
    hizliurun3 TEXT COLLATE TURKCE,
    hizliurunkodu3 TEXT COLLATE TURKCE,
    hizliurun4 TEXT COLLATE TURKCE,
    hizliurunkodu4 TEXT COLLATE TURKCE,
    hizliurun5 TEXT COLLATE TURKCE,
    hizliurunkodu5 TEXT COLLATE TURKCE,
    hizliurun6 TEXT COLLATE TURKCE,
    hizliurunkodu6 TEXT COLLATE TURKCE,
    hizliurun7 TEXT COLLATE TURKCE,
    hizliurunkodu7 TEXT COLLATE TURKCE,
    hizliurun8 TEXT COLLATE TURKCE,
    hizliurunkodu8 TEXT COLLATE TURKCE,
    hizliurun9 TEXT COLLATE TURKCE,
    hizliurunkodu9 TEXT COLLATE TURKCE,
    hizliurun10 TEXT COLLATE TURKCE,
    hizliurunkodu10 TEXT COLLATE TURKCE,
    hizliurun11 TEXT COLLATE TURKCE,
    hizliurunkodu11 TEXT COLLATE TURKCE,
    hizliurun12 TEXT COLLATE TURKCE,
    hizliurunkodu12 TEXT COLLATE TURKCE,
    hizliurun13 TEXT COLLATE TURKCE,
    hizliurunkodu13 TEXT COLLATE TURKCE,
    hizliurun14 TEXT COLLATE TURKCE,
    hizliurunkodu14 TEXT COLLATE TURKCE,
    hizliurun15 TEXT COLLATE TURKCE,
    hizliurunkodu15 TEXT COLLATE TURKCE,
    hizliurun16 TEXT COLLATE TURKCE,
    hizliurunkodu16 TEXT COLLATE TURKCE,
    hizliurun17 TEXT COLLATE TURKCE,
    hizliurunkodu17 TEXT COLLATE TURKCE,
    hizliurun18 TEXT COLLATE TURKCE,
    hizliurunkodu18 TEXT COLLATE TURKCE,
    hizliurun19 TEXT COLLATE TURKCE,
    hizliurunkodu19 TEXT COLLATE TURKCE,
    hizliurun20 TEXT COLLATE TURKCE,
    hizliurunkodu20 TEXT COLLATE TURKCE,
    hizliurun21 TEXT COLLATE TURKCE,
    hizliurunkodu21 TEXT COLLATE TURKCE,
    hizliurun22 TEXT COLLATE TURKCE,
    hizliurunkodu22 TEXT COLLATE TURKCE,
    hizliurun23 TEXT COLLATE TURKCE,
    hizliurunkodu23 TEXT COLLATE TURKCE,
    hizliurun24 TEXT COLLATE TURKCE,
    hizliurunkodu24 TEXT COLLATE TURKCE,
    hizliurun25 TEXT COLLATE TURKCE,
    hizliurunkodu25 TEXT COLLATE TURKCE,
    hizliurun26 TEXT COLLATE TURKCE,
    hizliurunkodu26 TEXT COLLATE TURKCE,
    hizliurun27 TEXT COLLATE TURKCE,
    hizliurunkodu27 TEXT COLLATE TURKCE,
    hizliurun28 TEXT COLLATE TURKCE,
    hizliurunkodu28 TEXT COLLATE TURKCE,
    hizliurun29 TEXT COLLATE TURKCE,
    hizliurunkodu29 TEXT COLLATE TURKCE,
    hizliurun30 TEXT COLLATE TURKCE,
    hizliurunkodu30 TEXT COLLATE TURKCE
);

-- Second text grid, 30 buttons, single row favori_id 'GFAVORI'.
CREATE TABLE GFAVORILER (
    favori_id TEXT COLLATE TURKCE,
    hizliurun1 TEXT COLLATE TURKCE,
    hizliurunkodu1 TEXT COLLATE TURKCE,
    hizliurun2 TEXT COLLATE TURKCE,
    hizliurunkodu2 TEXT COLLATE TURKCE,
    hizliurun3 TEXT COLLATE TURKCE,
    hizliurunkodu3 TEXT COLLATE TURKCE,
    hizliurun4 TEXT COLLATE TURKCE,
    hizliurunkodu4 TEXT COLLATE TURKCE,
    hizliurun5 TEXT COLLATE TURKCE,
    hizliurunkodu5 TEXT COLLATE TURKCE,
    hizliurun6 TEXT COLLATE TURKCE,
    hizliurunkodu6 TEXT COLLATE TURKCE,
    hizliurun7 TEXT COLLATE TURKCE,
    hizliurunkodu7 TEXT COLLATE TURKCE,
    hizliurun8 TEXT COLLATE TURKCE,
    hizliurunkodu8 TEXT COLLATE TURKCE,
    hizliurun9 TEXT COLLATE TURKCE,
    hizliurunkodu9 TEXT COLLATE TURKCE,
    hizliurun10 TEXT COLLATE TURKCE,
    hizliurunkodu10 TEXT COLLATE TURKCE,
    hizliurun11 TEXT COLLATE TURKCE,
    hizliurunkodu11 TEXT COLLATE TURKCE,
    hizliurun12 TEXT COLLATE TURKCE,
    hizliurunkodu12 TEXT COLLATE TURKCE,
    hizliurun13 TEXT COLLATE TURKCE,
    hizliurunkodu13 TEXT COLLATE TURKCE,
    hizliurun14 TEXT COLLATE TURKCE,
    hizliurunkodu14 TEXT COLLATE TURKCE,
    hizliurun15 TEXT COLLATE TURKCE,
    hizliurunkodu15 TEXT COLLATE TURKCE,
    hizliurun16 TEXT COLLATE TURKCE,
    hizliurunkodu16 TEXT COLLATE TURKCE,
    hizliurun17 TEXT COLLATE TURKCE,
    hizliurunkodu17 TEXT COLLATE TURKCE,
    hizliurun18 TEXT COLLATE TURKCE,
    hizliurunkodu18 TEXT COLLATE TURKCE,
    hizliurun19 TEXT COLLATE TURKCE,
    hizliurunkodu19 TEXT COLLATE TURKCE,
    hizliurun20 TEXT COLLATE TURKCE,
    hizliurunkodu20 TEXT COLLATE TURKCE,
    hizliurun21 TEXT COLLATE TURKCE,
    hizliurunkodu21 TEXT COLLATE TURKCE,
    hizliurun22 TEXT COLLATE TURKCE,
    hizliurunkodu22 TEXT COLLATE TURKCE,
    hizliurun23 TEXT COLLATE TURKCE,
    hizliurunkodu23 TEXT COLLATE TURKCE,
    hizliurun24 TEXT COLLATE TURKCE,
    hizliurunkodu24 TEXT COLLATE TURKCE,
    hizliurun25 TEXT COLLATE TURKCE,
    hizliurunkodu25 TEXT COLLATE TURKCE,
    hizliurun26 TEXT COLLATE TURKCE,
    hizliurunkodu26 TEXT COLLATE TURKCE,
    hizliurun27 TEXT COLLATE TURKCE,
    hizliurunkodu27 TEXT COLLATE TURKCE,
    hizliurun28 TEXT COLLATE TURKCE,
    hizliurunkodu28 TEXT COLLATE TURKCE,
    hizliurun29 TEXT COLLATE TURKCE,
    hizliurunkodu29 TEXT COLLATE TURKCE,
    hizliurun30 TEXT COLLATE TURKCE,
    hizliurunkodu30 TEXT COLLATE TURKCE
);

-- Picture favourites, 18 buttons, single row favori_id 'RESFAVORI'.
CREATE TABLE RESFAVORILER (
    favori_id TEXT COLLATE TURKCE,
    hizliurun1 TEXT COLLATE TURKCE,
    hizliurunkodu1 TEXT COLLATE TURKCE,
    hizliurun2 TEXT COLLATE TURKCE,
    hizliurunkodu2 TEXT COLLATE TURKCE,
    hizliurun3 TEXT COLLATE TURKCE,
    hizliurunkodu3 TEXT COLLATE TURKCE,
    hizliurun4 TEXT COLLATE TURKCE,
    hizliurunkodu4 TEXT COLLATE TURKCE,
    hizliurun5 TEXT COLLATE TURKCE,
    hizliurunkodu5 TEXT COLLATE TURKCE,
    hizliurun6 TEXT COLLATE TURKCE,
    hizliurunkodu6 TEXT COLLATE TURKCE,
    hizliurun7 TEXT COLLATE TURKCE,
    hizliurunkodu7 TEXT COLLATE TURKCE,
    hizliurun8 TEXT COLLATE TURKCE,
    hizliurunkodu8 TEXT COLLATE TURKCE,
    hizliurun9 TEXT COLLATE TURKCE,
    hizliurunkodu9 TEXT COLLATE TURKCE,
    hizliurun10 TEXT COLLATE TURKCE,
    hizliurunkodu10 TEXT COLLATE TURKCE,
    hizliurun11 TEXT COLLATE TURKCE,
    hizliurunkodu11 TEXT COLLATE TURKCE,
    hizliurun12 TEXT COLLATE TURKCE,
    hizliurunkodu12 TEXT COLLATE TURKCE,
    hizliurun13 TEXT COLLATE TURKCE,
    hizliurunkodu13 TEXT COLLATE TURKCE,
    hizliurun14 TEXT COLLATE TURKCE,
    hizliurunkodu14 TEXT COLLATE TURKCE,
    hizliurun15 TEXT COLLATE TURKCE,
    hizliurunkodu15 TEXT COLLATE TURKCE,
    hizliurun16 TEXT COLLATE TURKCE,
    hizliurunkodu16 TEXT COLLATE TURKCE,
    hizliurun17 TEXT COLLATE TURKCE,
    hizliurunkodu17 TEXT COLLATE TURKCE,
    hizliurun18 TEXT COLLATE TURKCE,
    hizliurunkodu18 TEXT COLLATE TURKCE
);

-- ----------------------------------------------------------------------------------------
-- Cash registers
-- ----------------------------------------------------------------------------------------

-- Money put into the register (islemid "PARA GIRIS") or taken out ("PARA CIKIS") by hand.
-- tutar is always the positive amount, islemtarihi the day "dd.MM.yyyy".
CREATE TABLE KASA (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    aciklama TEXT COLLATE TURKCE,
    tutar TEXT COLLATE TURKCE,
    islemtarihi TEXT COLLATE TURKCE,
    islemid TEXT COLLATE TURKCE,
    kullanici TEXT COLLATE TURKCE
);

-- Register (till) names.
CREATE TABLE KASALAR (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    kasa_adi TEXT COLLATE TURKCE
);

-- ----------------------------------------------------------------------------------------
-- Customer accounts
-- ----------------------------------------------------------------------------------------

-- Customers. sonbakiye is the balance the account card stored when it last closed
-- (above 0 the customer owes the shop).
CREATE TABLE MUSTERILER (
    otokod_cari INTEGER PRIMARY KEY AUTOINCREMENT,
    cari_kodu TEXT COLLATE TURKCE,
    grup_kodu TEXT COLLATE TURKCE,
    adisoyadi TEXT COLLATE TURKCE,
    ev_tel TEXT COLLATE TURKCE,
    is_tel TEXT COLLATE TURKCE,
    cep_tel TEXT COLLATE TURKCE,
    eposta TEXT COLLATE TURKCE,
    sirket TEXT COLLATE TURKCE,
    vdaire TEXT COLLATE TURKCE,
    vno TEXT COLLATE TURKCE,
    adres TEXT COLLATE TURKCE,
    sonbakiye TEXT COLLATE TURKCE
);

CREATE INDEX MUSTERILER_cari_kodu ON MUSTERILER (cari_kodu);

CREATE INDEX MUSTERILER_adisoyadi ON MUSTERILER (adisoyadi);

-- Customer group names: a customer carries a copy of the name.
CREATE TABLE CARI_GRUPLAR (
    otokod_grup INTEGER PRIMARY KEY AUTOINCREMENT,
    gruplar TEXT COLLATE TURKCE
);

-- Column widths of the customer list in twips: one row without a key, updated as a whole.
CREATE TABLE STUNLAR (
    musterikodu TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE,
    adisoyadi TEXT COLLATE TURKCE,
    evtel TEXT COLLATE TURKCE,
    istel TEXT COLLATE TURKCE,
    ceptel TEXT COLLATE TURKCE,
    eposta TEXT COLLATE TURKCE,
    sirket TEXT COLLATE TURKCE,
    vd TEXT COLLATE TURKCE,
    vn TEXT COLLATE TURKCE,
    adres TEXT COLLATE TURKCE,
    sonbakiye TEXT COLLATE TURKCE
);

-- Account movements of customers: hand-entered sales and purchases (islemid "SATIS-ALIS")
-- and collections and added debts (islemid "NAKIT"). cariotokod is the customer's
-- otokod_cari as text, the columns after it copy the customer as the card showed it.
-- alisfiyati stays empty (NULL) on collections and added debts.
CREATE TABLE MUSTERIDATA (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    islemtipi TEXT COLLATE TURKCE,
    urunkodu TEXT COLLATE TURKCE,
    urunadi TEXT COLLATE TURKCE,
    birimi TEXT COLLATE TURKCE,
    miktar TEXT COLLATE TURKCE,
    fiyat TEXT COLLATE TURKCE,
    alisfiyati TEXT COLLATE TURKCE,
    tutar TEXT COLLATE TURKCE,
    islemtarihi TEXT COLLATE TURKCE,
    aciklama TEXT COLLATE TURKCE,
    islemid TEXT COLLATE TURKCE,
    cariotokod TEXT COLLATE TURKCE,
    cari_kodu TEXT COLLATE TURKCE,
    grup_kodu TEXT COLLATE TURKCE,
    adisoyadi TEXT COLLATE TURKCE,
    ev_tel TEXT COLLATE TURKCE,
    is_tel TEXT COLLATE TURKCE,
    cep_tel TEXT COLLATE TURKCE,
    eposta TEXT COLLATE TURKCE,
    sirket TEXT COLLATE TURKCE,
    vdaire TEXT COLLATE TURKCE,
    vno TEXT COLLATE TURKCE,
    adres TEXT COLLATE TURKCE
);

CREATE INDEX MUSTERIDATA_cariotokod ON MUSTERIDATA (cariotokod);

CREATE INDEX MUSTERIDATA_islemid ON MUSTERIDATA (islemid);

-- Notes about a customer with a reminder date. otokodcari is the customer's otokod_cari
-- as text, the columns after it copy the customer as the card showed it.
CREATE TABLE MUSTERINOTLAR (
    otokod INTEGER PRIMARY KEY AUTOINCREMENT,
    konubaslik TEXT COLLATE TURKCE,
    mesaj TEXT COLLATE TURKCE,
    kayittarihi TEXT COLLATE TURKCE,
    hatirlatmatarihi TEXT COLLATE TURKCE,
    otokodcari TEXT COLLATE TURKCE,
    carikodu TEXT COLLATE TURKCE,
    grupkodu TEXT COLLATE TURKCE,
    adisoyadi TEXT COLLATE TURKCE,
    evtel TEXT COLLATE TURKCE,
    istel TEXT COLLATE TURKCE,
    ceptel TEXT COLLATE TURKCE,
    eposta TEXT COLLATE TURKCE,
    sirket TEXT COLLATE TURKCE,
    vdaire TEXT COLLATE TURKCE,
    vno TEXT COLLATE TURKCE,
    adres TEXT COLLATE TURKCE
);

CREATE INDEX MUSTERINOTLAR_otokodcari ON MUSTERINOTLAR (otokodcari);
