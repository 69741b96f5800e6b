-- Velostra: the settings rows of a new data.pvx.
--
-- Run once by the setup right after schema.sql. The program only updates these rows and
-- never inserts them, so every single-row table gets its row here.
--
-- Named parameters that the setup binds before running the statement that holds them:
--   :superadmin_sifresi  the super-administrator password (as the setup stores it)
--   :parola              the common password of the older till sign-in
--   :ilk_kullanici       the first user's name (Turkish upper case)
--   :ilk_sifre           the first user's password (as the setup stores it)

-- Receipt counter: the first receipt is number 1.
INSERT INTO FISNO (fis_id, fis_no) VALUES ('FIS', '1');

-- Widths of the till's basket columns in twips: Barkod, Ürün Cinsi, Miktar, Fiyat,
-- İskonto, Tutar, Tarih, then Satış Tipi and Alış Fiyatı, which stay hidden. Together 735 pixels:
-- every column shows beside the favourites at the till's smallest width (1200 pixels, which
-- keeps the list inside a 1024 x 768 screen) and at 1366 x 768, a 13-digit barcode whole.
INSERT INTO STUNANA (id, st1, st2, st3, st4, st5, st6, st7, st8, st9)
VALUES ('STUN', '2250', '2700', '825', '1125', '975', '1275', '1875', '0', '0');

-- Super-administrator password.
INSERT INTO SUPERADMIN (id, sifresi) VALUES ('ADMINSIFRE', :superadmin_sifresi);

-- Common password of the older till sign-in.
INSERT INTO PAROLA (pass_id, password) VALUES ('PASS', :parola);

-- The firm: a name to start with, contact details left for the owner to fill in.
INSERT INTO FIRMA_ADI (id, firma, ceptel, istel, faks, email, website, adres, vd, vno, ticno)
VALUES ('FIRMA', 'VELOSTRA MARKET', '', '', '', '', '', '', '', '', '');

-- Colours as &H00BBGGRR numbers in decimal: a blue window on which white text reads (contrast
-- above 4.5:1, the program's TeslimArayuzRengi) and a white list.
INSERT INTO RENKLER (color_id, anaformcolor, listviewcolor) VALUES ('color', '12871732', '16777215');

-- Font of the till's basket list.
INSERT INTO FONTS (font_id, FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru, Color)
VALUES ('fontayar', 'DejaVu Sans', '10', 'False', 'False', 'False', 'False', '0');

-- Backup folder: none chosen yet.
INSERT INTO Yedek_Adresi (YedekYolu) VALUES ('');

-- Widths of the customer list's columns in twips: Müşteri Kodu, Grup Kodu, Adı Soyadı,
-- Ev Telefonu, İş Telefonu, Cep Telefonu, E-Posta, Şirket Adı, Vergi Dairesi, Vergi No,
-- Adres, Son Bakiye. None is stored until the window first closes: until then the columns fit
-- the list and its customers (on a small screen the widest give way, so the balance and the state
-- always show).
INSERT INTO STUNLAR (musterikodu, grupkodu, adisoyadi, evtel, istel, ceptel, eposta, sirket, vd, vn, adres,
                     sonbakiye)
VALUES ('', '', '', '', '', '', '', '', '', '', '', '');

-- The first user, with every right.
INSERT INTO KULLANICILAR (kullaniciadi, sifresi, satisibitir, satirsil, temizle, degistir, secenekler,
                          favoritanimla, favorisil)
VALUES (:ilk_kullanici, :ilk_sifre, '1', '1', '1', '1', '1', '1', '1');

-- First text grid of favourites: all 30 buttons empty.
INSERT INTO FAVORILER (
    favori_id,
    hizliurun1, hizliurunkodu1,
    hizliurun2, hizliurunkodu2,
    hizliurun3, hizliurunkodu3,
    hizliurun4, hizliurunkodu4,
    hizliurun5, hizliurunkodu5,
    hizliurun6, hizliurunkodu6,
    hizliurun7, hizliurunkodu7,
    hizliurun8, hizliurunkodu8,
    hizliurun9, hizliurunkodu9,
    hizliurun10, hizliurunkodu10,
    hizliurun11, hizliurunkodu11,
    hizliurun12, hizliurunkodu12,
    hizliurun13, hizliurunkodu13,
    hizliurun14, hizliurunkodu14,
    hizliurun15, hizliurunkodu15,
    hizliurun16, hizliurunkodu16,
    hizliurun17, hizliurunkodu17,
    hizliurun18, hizliurunkodu18,
    hizliurun19, hizliurunkodu19,
    hizliurun20, hizliurunkodu20,
    hizliurun21, hizliurunkodu21,
    hizliurun22, hizliurunkodu22,
    hizliurun23, hizliurunkodu23,
    hizliurun24, hizliurunkodu24,
    hizliurun25, hizliurunkodu25,
    hizliurun26, hizliurunkodu26,
    hizliurun27, hizliurunkodu27,
    hizliurun28, hizliurunkodu28,
    hizliurun29, hizliurunkodu29,
    hizliurun30, hizliurunkodu30
) VALUES (
    'FAVORI',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-'
);

-- Second text grid of favourites: all 30 buttons empty.
INSERT INTO GFAVORILER (
    favori_id,
    hizliurun1, hizliurunkodu1,
    hizliurun2, hizliurunkodu2,
    hizliurun3, hizliurunkodu3,
    hizliurun4, hizliurunkodu4,
    hizliurun5, hizliurunkodu5,
    hizliurun6, hizliurunkodu6,
    hizliurun7, hizliurunkodu7,
    hizliurun8, hizliurunkodu8,
    hizliurun9, hizliurunkodu9,
    hizliurun10, hizliurunkodu10,
    hizliurun11, hizliurunkodu11,
    hizliurun12, hizliurunkodu12,
    hizliurun13, hizliurunkodu13,
    hizliurun14, hizliurunkodu14,
    hizliurun15, hizliurunkodu15,
    hizliurun16, hizliurunkodu16,
    hizliurun17, hizliurunkodu17,
    hizliurun18, hizliurunkodu18,
    hizliurun19, hizliurunkodu19,
    hizliurun20, hizliurunkodu20,
    hizliurun21, hizliurunkodu21,
    hizliurun22, hizliurunkodu22,
    hizliurun23, hizliurunkodu23,
    hizliurun24, hizliurunkodu24,
    hizliurun25, hizliurunkodu25,
    hizliurun26, hizliurunkodu26,
    hizliurun27, hizliurunkodu27,
    hizliurun28, hizliurunkodu28,
    hizliurun29, hizliurunkodu29,
    hizliurun30, hizliurunkodu30
) VALUES (
    'GFAVORI',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-'
);

-- Picture favourites: all 18 buttons empty.
INSERT INTO RESFAVORILER (
    favori_id,
    hizliurun1, hizliurunkodu1,
    hizliurun2, hizliurunkodu2,
    hizliurun3, hizliurunkodu3,
    hizliurun4, hizliurunkodu4,
    hizliurun5, hizliurunkodu5,
    hizliurun6, hizliurunkodu6,
    hizliurun7, hizliurunkodu7,
    hizliurun8, hizliurunkodu8,
    hizliurun9, hizliurunkodu9,
    hizliurun10, hizliurunkodu10,
    hizliurun11, hizliurunkodu11,
    hizliurun12, hizliurunkodu12,
    hizliurun13, hizliurunkodu13,
    hizliurun14, hizliurunkodu14,
    hizliurun15, hizliurunkodu15,
    hizliurun16, hizliurunkodu16,
    hizliurun17, hizliurunkodu17,
    hizliurun18, hizliurunkodu18
) VALUES (
    'RESFAVORI',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-',
    'ÜRÜN YOK', '-'
);
